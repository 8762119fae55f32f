// Sixty enemies fighting round the player on a flat meadow: they chase, strike, take hits,
// fall, go back to their pools and come back. Measures the simulation of a frame, no drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "world/area/IContains.h"

namespace {

// Contains every point and ignores being moved or turned, so an area built on it never ends
// anywhere.
class Everywhere : public IContains {
 public:
  bool Contains(engine::Vec3) const override { return true; }
  void SetCenter(engine::Vec3) override {}
  void SetDir(engine::Vec3) override {}
};

constexpr int kEnemies = 60;
const char* const kKinds[] = {"Goblin", "GoblinSpear", "GoblinArcher", "Skeleton", "Orc",
                              "Shaman", "Boar",        "Wolf",         "Slime",    "Mushroom"};

class Fight {
 public:
  Fight() {
    // The layers have to be registered before the ground looks up its own by name.
    GameConstant::RegisterLayers(ctx.GetWorld());
    engine::Object& ground = ctx.GetWorld().Create("Ground");
    ground.SetLayer(ctx.GetWorld().LayerIndex(GameConstant::Layer::GROUND));
    // A box 1 high centred at -0.5 has its top at 0, the height at which the player and the ring
    // stand.
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::BoxCollider>().SetSize({80, 1, 80});
    manager = &GameCenter::Instance()->GetCreatureManager();
    manager->Player()->Teleport({0, 0, 0});
    std::vector<GameConstant::TerrainLocationInfo> ring;
    for (int i = 0; i < kEnemies; ++i) {
      // Enemies stand 6 degrees apart at 9, 12 or 15 from the centre in turn: number 1 is at 6
      // degrees and 12 away.
      const float angle = static_cast<float>(i) * 6.2831853f / kEnemies;
      const float radius = 9.f + static_cast<float>(i % 3) * 3.f;
      ring.push_back({{radius * std::sin(angle), 0, radius * std::cos(angle)}, {1, 0, 0, 0}});
    }
    area = &manager->AddEnemyArea(std::make_shared<EnemyArea>("Camp_Bench", std::make_shared<Everywhere>(),
                                                              std::make_shared<Everywhere>(), ring));
    Follow();
    for (int i = 0; i < kEnemies; ++i) Spawn(i);
  }

  void Frame() {
    Follow();
    // The player's blows: every third of a second everything within reach is hit.
    if (++frame % 20 == 0) {
      const engine::Vec3 at = manager->Player()->GetObject().Position();
      // Works on a copy of the list, since a blow can fell an enemy and change the manager's own
      // list during the loop.
      for (Enemy* enemy : std::vector<Enemy*>(manager->AllEnemies())) {
        const engine::Vec3 d = enemy->GetObject().Position() - at;
        // Compares squares to spare the root: within 3 on the ground plane, height ignored.
        if (d.x * d.x + d.z * d.z < 9)
          enemy->BeHit(25, DamageSource(&manager->Player()->GetObject(), {}, 1, 1, ""));
      }
    }
    ctx.Frame(1 / 60.f);
    // Refills to sixty within the same frame, so the load stays level: with 57 left, three are
    // spawned. This work is part of the measured time.
    for (int i = static_cast<int>(manager->AllEnemies().size()); i < kEnemies; ++i) Spawn(next++);
  }

 private:
  void Follow() {
    const engine::Vec3 at = manager->Player()->GetObject().Position();
    area->UpdatePresence(at, at);
  }
  void Spawn(int i) {
    // Kinds repeat every 10 and places every 60, so a place gets the same kind each time. Spawn 60
    // is a Goblin at place 0, just like spawn 0.
    manager->GetEnemy(kKinds[i % std::size(kKinds)], GameConstant::CreatureBelonging::Camp,
                      area->enemyLocationInfos()[static_cast<size_t>(i % kEnemies)], area->id(), 1);
  }

  engine::Context ctx{{}, {}};
  CreatureManager* manager = nullptr;
  EnemyArea* area = nullptr;
  int frame = 0;
  int next = kEnemies;
};

void SixtyEnemiesFighting(benchmark::State& state) {
  Fight fight;
  for (int i = 0; i < 120; ++i) fight.Frame();  // graphs built, everyone under way
  std::vector<double> frames;
  for (auto _ : state) {
    // Each frame is timed here as well, because a percentile needs the single values and not just
    // a total.
    const auto start = std::chrono::steady_clock::now();
    fight.Frame();
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  double total = 0;
  for (double ms : frames) total += ms;
  state.counters["mean_ms"] = total / static_cast<double>(frames.size());
  // With 1800 frames the index is 1782, which leaves 17 slower ones above it.
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
// The fixed count makes each run cover the same number of frames, 30 s of game time.
BENCHMARK(SixtyEnemiesFighting)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
