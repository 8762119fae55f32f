#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class LootPresenter;

// The pickup templates, one per goods type, their pools, and the motion of every pickup on its
// way to the player or to a target.
class LootsContainer : public engine::Component {
 public:
  // Metres per second of game time.
  static constexpr float kSpeed = 20;

  // The template named for the type; empty when the type has no pickup (Meat, unknown).
  const std::string& TemplateOf(::GoodsType type) const;
  // A pooled pickup of the type, or a new one from its template, switched on; null without a
  // template.
  LootPresenter* GetDropGoodsByType(::GoodsType type);
  LootPresenter* GetDropGoodsByType(::GoodsType type, engine::Vec3 position, const engine::Quat& rotation);
  // Switched off, put under the container, queued in the type's pool.
  void ReturnDropGoodsByType(::GoodsType type, LootPresenter& pickup);
  // Pooled pickups of the type.
  size_t PoolCount(::GoodsType type) const;

  void OnUpdate(float dt) override;

  std::string coinPrefab;
  std::string woodPrefab;
  std::string stonePrefab;
  std::string vialPrefab;
  std::string goldWoodPrefab;
  std::string goldStonePrefab;
  std::string plankPrefab;
  std::string rockPrefab;
  std::string bluePrintWarriorConsPrefab;
  std::string bluePrintHunterConsPrefab;
  std::string bluePrintWorkerConsPrefab;
  std::string bluePrintPastureConsPrefab;
  std::string bluePrintWoodFactoryPrefab;
  std::string bluePrintStoneFactoryPrefab;
  std::string weaponLv1StonePrefab;
  std::string weaponLv2StonePrefab;
  std::string weaponLv3StonePrefab;
  std::string woodNoOutLinePrefab;
  std::string stoneNoOutLinePrefab;
  std::string plankNoOutLinePrefab;
  std::string rockNoOutLinePrefab;
  std::string attackSculptureDebris1Prefab;
  std::string attackSculptureDebris2Prefab;
  std::string attackSculptureDebris3Prefab;
  std::string treeSculptureDebris1Prefab;
  std::string treeSculptureDebris2Prefab;
  std::string treeSculptureDebris3Prefab;
  std::string treeSculptureDebris4Prefab;
  std::string movementSpeedSculptureDebris1Prefab;
  std::string movementSpeedSculptureDebris2Prefab;
  std::string movementSpeedSculptureDebris3Prefab;
  std::string movementSpeedSculptureDebris4Prefab;
  std::string movementSpeedSculptureDebris5Prefab;

  BOOST_DESCRIBE_CLASS(LootsContainer, (engine::Component),
                       (coinPrefab, woodPrefab, stonePrefab, vialPrefab, goldWoodPrefab, goldStonePrefab,
                        plankPrefab, rockPrefab, bluePrintWarriorConsPrefab, bluePrintHunterConsPrefab,
                        bluePrintWorkerConsPrefab, bluePrintPastureConsPrefab, bluePrintWoodFactoryPrefab,
                        bluePrintStoneFactoryPrefab, weaponLv1StonePrefab, weaponLv2StonePrefab,
                        weaponLv3StonePrefab, woodNoOutLinePrefab, stoneNoOutLinePrefab, plankNoOutLinePrefab,
                        rockNoOutLinePrefab, attackSculptureDebris1Prefab, attackSculptureDebris2Prefab,
                        attackSculptureDebris3Prefab, treeSculptureDebris1Prefab, treeSculptureDebris2Prefab,
                        treeSculptureDebris3Prefab, treeSculptureDebris4Prefab,
                        movementSpeedSculptureDebris1Prefab, movementSpeedSculptureDebris2Prefab,
                        movementSpeedSculptureDebris3Prefab, movementSpeedSculptureDebris4Prefab,
                        movementSpeedSculptureDebris5Prefab),
                       (), ())

 private:
  // Moves the pickup a step toward `target`; true once it is there.
  static bool StepToward(LootPresenter& pickup, engine::Vec3 target, float step);
  void PullIn(const std::vector<engine::Handle<LootPresenter>>& list, engine::Vec3 player, float step,
              bool onlyNear);
  void MoveFlying(float step);

  std::map<::GoodsType, std::vector<engine::Handle<LootPresenter>>> poolDict;
  std::vector<engine::Handle<LootPresenter>> needRemoveList;
  std::vector<LootPresenter*> flyToTargetNeedRemoveList;
};
