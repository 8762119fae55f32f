#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bot/Route.h"
#include "data/GoodsType.h"
#include "engine/core/Math.h"

class Tower;

namespace bot {

// Plays the real game as a player would: it reads what the game shows (the quest panel's
// quest and where its arrow leads, the open dialogs) and acts only by the joystick and taps.
class Bot {
 public:
  struct Hands {
    // Holds the joystick towards (x, y) for `seconds`; +y is up the screen.
    std::function<void(float x, float y, double seconds)> stick;
    // Taps the visible widget of that name ("Parent/Name" picks one below a parent); false when
    // there is none to tap.
    std::function<bool(const std::string& widget)> tap;
    std::function<void(double seconds)> wait;
    // Game seconds played so far.
    std::function<double()> clock;
    // Quits the game and starts it again on the same profile; none: the bot plays one launch.
    std::function<void()> relaunch;
  };

  // What one main quest cost the bot: game seconds from its start to its end, and deaths.
  struct QuestLog {
    std::string id;
    double seconds = 0;
    int deaths = 0;
  };

  // Game seconds a single quest may take before the bot gives up on it.
  static constexpr double kQuestSeconds = 600;

  explicit Bot(Hands hands) : hands_(std::move(hands)) {}

  // Plays until the quest with that id is finished, or with "end" until the chain has none
  // left. Nothing when it got there; otherwise what it was stuck on. With a relaunch hand it quits
  // and relaunches the game each time a quest is first finished, and goes on from where the new
  // launch resumes.
  std::optional<std::string> PlayUntil(const std::string& questID);
  const std::vector<QuestLog>& Log() const { return log_; }
  // Launches of the game played, the first included.
  int Launches() const { return launches_; }

 private:
  // One decision and the action that follows it.
  void Step();
  bool OnDialog();
  // The board's button shows but something on the screen covers it: a nudge within the door's reach.
  bool NudgeToBoard(const std::string& constructionID);
  bool Act();
  bool WalkTo(engine::Vec3 target, float near);
  bool Fight(const std::string& area);
  bool HoldRing(const Tower& tower);
  bool ReenterCamp(const std::string& camp, bool atGate);
  // Wood or stone the quest itself does not lead to: from the nearest node.
  bool Harvest(std::optional<GoodsType> goods = std::nullopt);
  bool WearHat(int career);
  bool HoldWeapon(int weapon);
  std::optional<int> StrongestWeapon() const;
  std::optional<GoodsType> Missing(const std::string& constructionID) const;
  std::optional<engine::Vec3> RelicFor(const std::string& constructionID) const;
  bool Dig(engine::Vec3 relic);
  bool Dismount();
  void Pass(double seconds);
  void Record(const std::string& mainQuest);
  QuestLog& Entry(const std::string& mainQuest);

  Hands hands_;
  // In the order the quests were first played; a quest played again (the tutorial restarts after a
  // relaunch) adds to its entry.
  std::vector<QuestLog> log_;
  std::set<std::string> relaunchedAfter_;
  int launches_ = 1;
  // Past the tutorial a relaunch keeps every finished quest: those finished when it quit.
  std::vector<std::string> mustStayFinished_;
  double questStart_ = 0;
  bool dead_ = false;
  // Upgrade taps in a row that changed nothing: the goods are short of what the bot can gather.
  int vainTaps_ = 0;
  int boardNudges_ = 0;
  bool gathering_ = false;
  // Seconds spent at a camp with nothing to fight, and where the bot is going to start it again.
  double idleAtCamp_ = 0;
  std::optional<engine::Vec3> campWay_;
  // Where the player stood when the walk last made headway, and for how long it has not.
  float stalledSeconds_ = 0;
  float lastX_ = 0, lastZ_ = 0;
  int sidestep_ = 1;
  Route route_;
};

}  // namespace bot
