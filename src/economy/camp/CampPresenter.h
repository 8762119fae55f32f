#pragma once
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemy/AssignEnemyGenerateConfig.h"
#include "combat/enemy/SingleGenerateConfig.h"
#include "data/CampSo.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"

class CampBillboardPresenter;
class DoorPresenter;
class EnemyArea;
class TriggerPresenter;
struct SingleEnemyConfig;
namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

// A closed camp: guards that stand while the player is near, timed waves from its caves once
// the player walks in and the entrance door shuts, and after a cleared level a 60 s wait on the
// door before the next level's guards come.
class CampPresenter : public engine::Component {
 public:
  static constexpr int NOT_STARTED = INT_MAX;
  static constexpr int REFRESH_SECONDS = 60;

  // Stores the level (none when conquered or without one) and resets the waves.
  CampPresenter& SetCampSoInfo(const CampSo* campSo, bool isUnlock);
  // The board shows when the tutorial is over and the camp stands; the doors follow the state.
  void RefreshCampState();
  void GenOrHideFixedEnemy(bool startGen);
  void PlayerEnterOrExitActivityArea(bool enter);
  // One pass of the wave spawner.
  void StartGenEnemy();
  void ResetData();
  void NeedCloseDoor(bool needPlayAudio);
  void CloseDoorTriggerEntered(bool needPlayAudio);
  // Revived in place: the waves that the death paused go on.
  void ContinueGenEnemy();
  void ChallengeFail();
  void OnClearAllEnemy();
  void OnReviveOutside();
  // The weighted pick of the level's pool: the highest of (weight + a draw below the rest of
  // the total) wins, a tie going to the earlier record. Null for an empty pool.
  const SingleEnemyConfig* GetEnemyRandom();

  const CampSo* CurCampSo() const { return hasCampSo_ ? &campSo : nullptr; }
  bool IsUnlock() const { return isUnlock; }
  bool NeedGenEnemy = false;
  int TotalNeedGenEnemyCount = NOT_STARTED;
  int ClearEnemyCount = 0;
  float ClearProgress() const {
    return static_cast<float>(ClearEnemyCount) / static_cast<float>(curLevelTotalCount);
  }
  int CurLevelTotalCount() const { return curLevelTotalCount; }
  DoorPresenter* FirstDoor() const;
  DoorPresenter* SecondDoor() const;
  const std::string& CampID() const { return campID; }
  // "1_2_1" for level 1 of Camp_1_2.
  std::string LevelLabel() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

  std::string campID;
  std::vector<engine::Handle<engine::Object>> caves;
  engine::Handle<DoorPresenter> firstDoorPresenter;
  engine::Handle<DoorPresenter> secondDoorPresenter;
  engine::Handle<TriggerPresenter> closeDoorTrigger;
  engine::Handle<engine::Object> countDownObj;
  engine::Handle<engine::ui::Text> countDownText;
  engine::Handle<CampBillboardPresenter> campBillboardPresenter;

  BOOST_DESCRIBE_CLASS(CampPresenter, (engine::Component),
                       (campID, caves, firstDoorPresenter, secondDoorPresenter, closeDoorTrigger,
                        countDownObj, countDownText, campBillboardPresenter),
                       (), ())

 private:
  EnemyArea* Area() const;
  double Now() const;
  bool IsRefreshing() const;
  int CavePosition(int position);
  void GenRandomEnemy(int waveKey, int position);
  void GenAssignEnemy(int waveKey, const ::AssignEnemyGenerateConfig& wave);
  void SpawnedOne(int waveKey);
  void OnCountDownTick();
  bool BoardShouldShow() const;

  CampSo campSo;
  bool hasCampSo_ = false;
  bool isUnlock = false;
  std::map<int, SingleGenerateConfig> allNeedToCreateDict;
  std::map<int, ::AssignEnemyGenerateConfig> assignEnemyNeedToCreateDict;
  // Waves in the order they started, as (wave key, named).
  std::vector<std::pair<int, bool>> startOrder_;
  std::map<int, int> genIndexDict;
  std::map<int, double> genTimeDict;
  double startGenEnemyTime = -999;
  int totalWeight = 0;
  int curLevelTotalCount = NOT_STARTED;
  // The waves were running when the player died.
  bool pausedByDeath_ = false;
  bool badCaveLogged_ = false;
  bool boardRuleApplied_ = false;
  bool subscribed_ = false;
  engine::TimerHandle timer;
  std::vector<std::pair<int, int>> weightList;
};
