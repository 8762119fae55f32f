#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/time/TimerHandle.h"

class CampPresenter;
struct CampSo;

// The closed camps of the island: the registry of their presenters, the saved clear level of
// every camp, and the judge that pays a level once its last enemy falls.
// Clear levels: -1 while the first camp's tutorial level is on, 0 none cleared, 1 and 2, and 3
// conquered. A camp's current level is its clear level + 1.
class CampManager {
 public:
  struct Keys {
    static constexpr const char* CAMP_ID_TO_LEVEL = "QK.VW.CAMPM.CITL";
  };
  static constexpr const char* TUTORIAL_CAMP_ID = "Camp_1_2";
  static constexpr const char* TUTORIAL_QUEST_ID = "5";
  static constexpr int CONQUERED_LEVEL = 3;
  // A refresh time that never falls due: the next level waits for the close-door trigger.
  static constexpr int REFRESH_NEVER = 2147483647;

  CampManager();
  ~CampManager();

  // The load step: the saved clear levels, then the 1 s refresh ticker.
  void Awake();
  void Save() const;

  // Each camp presenter on its first frame; gives it its current level.
  void AddCamp(const std::string& campID, CampPresenter* presenter);
  // The camp registered under the id; null for one it does not hold (a camp conquered before
  // this run is never registered).
  CampPresenter* GetCamp(std::string_view campID) const;
  bool IsGetRewardForCamp(const std::string& areaID, int level) const;
  // Spawns the camp's guards and starts its waves as if the player had walked in.
  void StartGenEnemyForCamp(const std::string& campID);
  // After a killed camp enemy left its area empty.
  void JudgeCurrentCampState(const std::string& campID);
  void OpenResultDialog(const CampSo& campSo, std::function<void()> onDismissHandle);

  // Plain queries for the quest chain.
  // The saved clear level, or none for a camp never met.
  int ClearLevel(const std::string& campID, int missing = 0) const;
  bool IsConquered(const std::string& campID) const { return ClearLevel(campID) >= CONQUERED_LEVEL; }
  // Whether the level (1 to 3, 0 for the tutorial) has been cleared.
  bool IsLevelCleared(const std::string& campID, int level) const;

  // Per camp, the game-clock second from which its next level may appear; in memory only.
  engine::OrderedMap<std::string, int> AllCampRefreshTimeDict;

  static std::string LevelKey(std::string_view campID, int level);

 private:
  void OnRefreshTick();

  engine::OrderedMap<std::string, engine::Handle<CampPresenter>> allCampDict;
  engine::OrderedMap<std::string, int> allCampClearLevelDict;
  engine::TimerHandle timer;
};
