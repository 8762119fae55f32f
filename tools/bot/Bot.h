#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace bot {

// Plays the real game as a player would: it reads what the game shows (the quest panel's
// quest and where its arrow leads, the open dialogs) and acts only by the joystick and taps.
class Bot {
 public:
  struct Hands {
    // Holds the joystick towards (x, y) for `seconds`; +y is up the screen.
    std::function<void(float x, float y, double seconds)> stick;
    // Taps the visible widget of that name; false when there is none to tap.
    std::function<bool(const std::string& widget)> tap;
    std::function<void(double seconds)> wait;
  };

  // Game seconds a single quest may take before the bot gives up on it.
  static constexpr double kQuestSeconds = 300;

  explicit Bot(Hands hands) : hands_(std::move(hands)) {}

  // Plays until the quest with that id is finished, or with "end" until the chain has none
  // left. Nothing when it got there; otherwise what it was stuck on.
  std::optional<std::string> PlayUntil(const std::string& questID);

 private:
  // One decision and the action that follows it; false when the quest gave nothing to do.
  void Step();
  bool Walk();
  bool Close();

  Hands hands_;
  double idleSeconds_ = 0;
  // Where the player stood when the walk last made headway, and for how long it has not.
  float stalledSeconds_ = 0;
  float lastX_ = 0, lastZ_ = 0;
  int sidestep_ = 1;
};

}  // namespace bot
