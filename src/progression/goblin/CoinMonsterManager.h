#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/time/TimerHandle.h"

class CoinMonster;

// A cave where coin goblins show up.
struct CoinMonsterCave {
  // The template of the next goblin, once a roll chose one.
  std::optional<std::string> monsterID;
  // The goblin out at the cave.
  engine::Handle<CoinMonster> monster;
  // Game seconds; the cave rolls again only after this.
  double refreshTime = 0;
  engine::Vec3 pos{0};
};

// The coin goblins: their nine caves and the goblins now out in the world. Nothing of them is
// saved; every launch starts with all caves idle.
class CoinMonsterManager {
 public:
  static constexpr double kTickSeconds = 10;
  static constexpr double kRollSeconds = 120;
  static constexpr double kRestSeconds = 360;
  static constexpr float kSpawnChance = 0.2f;
  static constexpr int kCaveCount = 9;
  static constexpr const char* kTemplates[] = {"CoinMonster_Small", "CoinMonster_Normal",
                                               "CoinMonster_Large"};

  CoinMonsterManager() = default;
  // The tick ends with its manager.
  ~CoinMonsterManager();
  CoinMonsterManager(const CoinMonsterManager&) = delete;
  CoinMonsterManager& operator=(const CoinMonsterManager&) = delete;

  // The running root's, or none.
  static CoinMonsterManager* Instance();

  // The load step, run by the root right after the terrain: registers the caves and starts the
  // spawn tick (every 10 s of game time, for the life of the run).
  void Awake();
  // Rolls the idle caves and sends out the goblins chosen; nothing before the world's camera is up.
  void Tick();
  // A dead or vanished goblin leaves its cave, which rests 360 s, and goes back to the pool.
  void OnMonsterBeKilledOrDisappeard(CoinMonster& monster);

  // Out at the caves, in the order they came: targets of the player and of its hits.
  std::vector<CoinMonster*> ActiveCoinMonster() const;
  const engine::OrderedMap<std::string, CoinMonsterCave>& CaveDict() const { return caveDict_; }

 private:
  std::vector<engine::Handle<CoinMonster>> activeCoinMonster_;
  engine::OrderedMap<std::string, CoinMonsterCave> caveDict_;
  engine::TimerHandle tick_;
};
