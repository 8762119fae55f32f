/*
 * Common ground for the enemy tests: an engine context with a flat floor and a camera rig, plus
 * the game's own creature manager and pool. A test makes an area, spawns enemies at its points by
 * index and steps frames, during which they think, fight and go back to the pool as in the game.
 * Manager and pool are borrowed from the game's singletons, so nothing here frees them.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "combat/CreatureContainer.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraPresenter.h"
#include "shell/data/Containers.h"
#include "support/Disc.h"

namespace testing_support {

// The real game's creature registry over a flat meadow, with enemy areas made to order.
class EnemyFixture : public ::testing::Test {
 protected:
  EnemyFixture() {
    // Comes first because the ground's layer is looked up by LayerIndex just below.
    GameConstant::RegisterLayers(ctx.GetWorld());
    engine::Object& ground = ctx.GetWorld().Create("Ground");
    ground.SetLayer(ctx.GetWorld().LayerIndex(GameConstant::Layer::GROUND));
    // A box 1 high centred at -0.5 has its top face at y 0, the height of the spawn points.
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::BoxCollider>().SetSize({80, 1, 80});
    ctx.GetWorld().Create("CameraRig").Add<CameraPresenter>();
    manager = &GameCenter::Instance()->GetCreatureManager();
    pool = Containers::Instance()->GetCreatureContainer();
  }

  // Spawn points two apart along x at z, and an activity region of that radius round (0, 0, z)
  // inside a generation region that holds everything.
  EnemyArea& MakeArea(const std::string& id, float z, float activityRadius, int points = 6) {
    // Six points give x from -5 to 5 in steps of 2, so point 2 is at x -1.
    std::vector<GameConstant::TerrainLocationInfo> spots;
    for (int i = 0; i < points; ++i)
      spots.push_back({{-5.f + 2.f * static_cast<float>(i), 0, z}, {1, 0, 0, 0}});
    // The disc with radius -1 is the generation region that holds everything, so activityRadius
    // alone decides whether the player counts as inside.
    EnemyArea& area = manager->AddEnemyArea(
        std::make_shared<EnemyArea>(id, std::make_shared<Disc>(engine::Vec3(0), -1.f),
                                    std::make_shared<Disc>(engine::Vec3(0, 0, z), activityRadius), spots));
    // At least 12 each way, so that even with an activity radius of 0 the row of spawn points lies
    // within the bounds.
    const float reach = std::max(activityRadius, 12.f);
    area.SetBounds({-reach, 0, z - reach}, {reach, 0, z + reach});
    // Settles at once whether the player is inside, so that an enemy spawned before the next frame
    // already finds the answer.
    FollowPlayer();
    return area;
  }
  // What the creature container does each frame, at once.
  void FollowPlayer() {
    // The player's place is used for the camera's too, so both regions are judged from one point.
    const engine::Vec3 at = Player().GetObject().Position();
    for (const auto& [id, area] : manager->EnemyAreas()) area->UpdatePresence(at, at);
  }
  // `point` is an index into the area's spawn points and is not checked here, so keep it below the
  // count given to MakeArea. The result is null for a creature the game does not know.
  Enemy* Spawn(const std::string& id, EnemyArea& area, size_t point,
               GameConstant::CreatureBelonging belonging = GameConstant::CreatureBelonging::Camp,
               int level = 1) {
    return manager->GetEnemy(id, belonging, area.enemyLocationInfos()[point], area.id(), level);
  }
  PlayerPresenter& Player() const { return *manager->Player(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
  }
  void Step() { ctx.Frame(1 / 60.f); }
  // Goes through BeHit like a real blow, with damage far above the health of the enemies used
  // here, so that death takes its usual course with loot and pooling.
  void Kill(Enemy& enemy) { enemy.BeHit(1e6f, DamageSource(nullptr, {}, 1, 1, "")); }

  engine::Context ctx{{}, {}};
  CreatureManager* manager = nullptr;
  CreatureContainer* pool = nullptr;
};

}  // namespace testing_support
