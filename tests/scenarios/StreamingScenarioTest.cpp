#include <fmt/format.h>

#include <malloc.h>

#include <set>

#include "app/Game.h"
#include "combat/CreatureContainer.h"
#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/goblin/CoinMonster.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "world/fog/Fog.h"
#include "world/fog/FogManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/terrain/TerrainContainer.h"
#include "world/terrain/TerrainManager.h"

namespace {

using engine::Vec3;

class Streaming : public DriverFixture {
 protected:
  // The streamed pieces shown now: world objects and fog puffs.
  static std::set<const engine::Object*> Shown() {
    std::set<const engine::Object*> shown;
    const auto collect = [&](const engine::Object* parent) {
      if (!parent) return;
      for (const engine::Object* child : parent->Children())
        if (child->ActiveSelf()) shown.insert(child);
    };
    collect(&Containers::Instance()->GetTerrainContainer()->GetObject());
    if (Fog* fog = GameCenter::Instance()->GetFogManager().GetFog()) collect(&fog->GetObject());
    return shown;
  }
  // Coin goblins come out at their caves on their own clock, whatever the streaming does.
  static size_t GoblinObjectCount() {
    size_t count = 0;
    const auto subtree = [](const engine::Object& root, const auto& self) -> size_t {
      size_t n = 1;
      for (const engine::Object* child : root.Children()) n += self(*child, self);
      return n;
    };
    for (const engine::Object* child : Containers::Instance()->GetCreatureContainer()->GetObject().Children())
      if (child->Get<CoinMonster>()) count += subtree(*child, subtree);
    return count;
  }
  static bool IsFogPuff(const engine::Object& object) {
    const Fog* fog = GameCenter::Instance()->GetFogManager().GetFog();
    return fog && object.Parent() == &fog->GetObject();
  }
  // Whether any corner of a 3 m wide, 4 m tall box standing at the object is on screen.
  static bool OnScreen(const engine::Object& object) {
    const engine::Camera* camera = CameraHelper::MainCamera()->Get<engine::Camera>();
    const engine::ContextOptions& screen = engine::Context::Current().Options();
    for (float dx : {-1.5f, 1.5f})
      for (float dy : {0.f, 4.f})
        for (float dz : {-1.5f, 1.5f}) {
          const Vec3 p = camera->WorldToScreenPoint(object.Position() + Vec3(dx, dy, dz));
          if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screen.screenWidth) &&
              p.y <= static_cast<float>(screen.screenHeight))
            return true;
        }
    return false;
  }

  // Moves the player from `from` to `to` at `speed` m/s, a frame at a time, and fails for any
  // world object that appears where the camera can see it.
  void Travel(drive::Driver& driver, Vec3 from, Vec3 to, float speed) {
    const float length = glm::length(to - from);
    const int frames = static_cast<int>(length / (speed / 60));
    std::set<const engine::Object*> before = Shown();
    for (int i = 1; i <= frames; ++i) {
      const Vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      Run(driver, fmt::format("teleport {} {} {}", at.x, at.y, at.z));
      std::set<const engine::Object*> now = Shown();
      // Pieces that arrive off screen are what streaming ahead of the view is for.
      for (const engine::Object* object : now)
        if (!before.count(object) && !IsFogPuff(*object) && OnScreen(*object))
          ADD_FAILURE() << object->Name() << " popped in at " << object->Position().x << ", "
                        << object->Position().z << " with the player at " << at.x << ", " << at.z;
      before = std::move(now);
    }
  }
};

TEST_F(Streaming, WalkingTheIslandToAndFroNeitherPopsInSightNorGrowsTheWorld) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  // Without fog the whole view is open ground: nothing may hide a late piece.
  GameCenter::Instance()->GetFogManager().ClearAllFog();
  Run(*driver, "wait 2");
  engine::World& world = driver->GetGame().Ctx().GetWorld();
  // Home, its north and the orchard; then, past the portals, the highlands and the northern woods.
  const Vec3 start(0, 0, -8), far(0, 0, 52), side(40, 0, 20), west(-44, 0, -8);
  const Vec3 portal(60, 8, 82), east(120, 8, 98), north(110, 8, 170);
  std::vector<size_t> counts, heap;
  for (int lap = 0; lap < 10; ++lap) {
    const float speed = lap % 2 == 0 ? 6.f : 14.f;  // walking, then riding with a speed bonus
    Travel(*driver, start, far, speed);
    Travel(*driver, far, side, speed);
    Travel(*driver, side, start, speed);
    // Straight across, where new columns come in at the sides of the view.
    Travel(*driver, start, west, speed);
    Travel(*driver, west, start, speed);
    Run(*driver, fmt::format("teleport {} {} {}", portal.x, portal.y, portal.z));
    Run(*driver, "wait 2");
    Travel(*driver, portal, east, speed);
    Travel(*driver, east, north, speed);
    Travel(*driver, north, portal, speed);
    Run(*driver, fmt::format("teleport {} {} {}", start.x, start.y, start.z));
    Run(*driver, "wait 2");
    counts.push_back(world.ObjectCount() - GoblinObjectCount());
    heap.push_back(mallinfo2().uordblks);
  }
  // The first laps fill the pools; after that the world holds the same number of objects and the
  // heap stays where it was, give or take the allocator's slack.
  for (size_t lap = 2; lap < counts.size(); ++lap) {
    EXPECT_EQ(counts[lap], counts[1]) << "lap " << lap;
    EXPECT_LT(static_cast<double>(heap[lap]), static_cast<double>(heap[1]) + 1e6) << "lap " << lap;
  }
  EXPECT_FALSE(Shown().empty());
}

// The ground is planted from the island's scatter: a fresh player finds first-level trees and
// stones in view of home, and leaving the place sends them back to their pools.
TEST_F(Streaming, HomeStandsAmongFirstLevelTreesAndStonesThatLeaveWithTheirCells) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  ResourceManager& resources = GameCenter::Instance()->GetTerrainManager().GetResourceManager();
  const auto firstLevelNear = [&](GameConstant::ResourceType type) {
    int count = 0;
    for (const auto& handle : resources.AllResources(type))
      if (const Resource* node = handle.Get())
        count += node->ID().back() == '1' && glm::distance(node->GetObject().Position(), Vec3(0, 0, 0)) < 25;
    return count;
  };
  EXPECT_GE(firstLevelNear(GameConstant::ResourceType::Tree), 3);
  EXPECT_GE(firstLevelNear(GameConstant::ResourceType::Stone), 3);
  Run(*driver, "teleport 120 8 100");
  Run(*driver, "wait 1");
  EXPECT_EQ(firstLevelNear(GameConstant::ResourceType::Tree), 0);
  EXPECT_EQ(firstLevelNear(GameConstant::ResourceType::Stone), 0);
}

}  // namespace
