#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace {

using engine::Object;
using engine::Vec3;

// A foot this low is planted. Keys are sampled 30 times a second, so the lowest sample may sit
// a centimetre over the ground, and a planted foot drift a little between keys; a sliding one
// drifts by metres.
constexpr float kOnGround = 0.004f;
constexpr float kReachesGround = 0.012f;
// Of the distance run.
constexpr float kSlideShare = 0.015f;

struct Gait {
  const char* figure;
  const char* controller;
  float moveX, moveY;
  // Ground speed the clip is made for, and the direction of travel.
  float speed;
  Vec3 direction;
  std::vector<const char*> feet;
};

// Moved at the speed its clip is made for, no foot on the ground slides.
class PlantedFeet : public ::testing::TestWithParam<Gait> {};

TEST_P(PlantedFeet, StayWhereTheyLand) {
  const Gait& gait = GetParam();
  engine::Context ctx({}, {});
  Object& figure = ctx.GetAssets().Instantiate(gait.figure);
  auto* animator = figure.Get<engine::Animator>();
  if (!animator) animator = figure.GetInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetController(gait.controller);
  if (animator->HasParameter("MoveX")) {
    animator->SetFloat("MoveX", gait.moveX);
    animator->SetFloat("MoveY", gait.moveY);
  }
  if (animator->HasState("Move", 0)) animator->Play("Move", 0);
  std::vector<Object*> feet;
  for (const char* name : gait.feet) {
    feet.push_back(figure.FindDescendant(name));
    ASSERT_NE(feet.back(), nullptr) << name;
  }
  const float dt = 1 / 240.f;
  std::vector<float> slide(feet.size(), 0), lowest(feet.size(), 1);
  std::vector<Vec3> last(feet.size());
  std::vector<bool> wasDown(feet.size(), false);
  for (int i = 0; i < 240; ++i) {
    figure.SetPosition(gait.direction * (gait.speed * dt * static_cast<float>(i)));
    animator->Update(i == 0 ? 0 : dt);
    for (size_t f = 0; f < feet.size(); ++f) {
      const Vec3 p = feet[f]->Position();
      lowest[f] = std::min(lowest[f], p.y);
      const bool down = p.y < kOnGround;
      if (down && wasDown[f]) slide[f] += glm::distance(Vec3(p.x, 0, p.z), Vec3(last[f].x, 0, last[f].z));
      wasDown[f] = down;
      last[f] = p;
    }
  }
  for (size_t f = 0; f < feet.size(); ++f) {
    EXPECT_NEAR(lowest[f], 0, kReachesGround) << gait.feet[f] << " reaches the ground";
    EXPECT_LT(slide[f], kSlideShare * gait.speed) << gait.feet[f] << " slides over a second of running";
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlayerAndPony, PlantedFeet,
    ::testing::Values(
        Gait{"Hero", "bowAC", 0, 1, 8, {0, 0, 1}, {"foot1", "foot2"}},
        Gait{"Hero", "bowAC", 0, -1, 8, {0, 0, -1}, {"foot1", "foot2"}},
        Gait{"Hero", "bowAC", 1, 0, 8, {1, 0, 0}, {"foot1", "foot2"}},
        Gait{"Hero", "bowAC", -1, 0, 8, {-1, 0, 0}, {"foot1", "foot2"}},
        Gait{"Hero", "swordAC", 0, 1, 8, {0, 0, 1}, {"foot1", "foot2"}},
        Gait{"Pony", "ponyAC", 0, 0, 2 / 0.175f, {0, 0, 1}, {"hoofFL", "hoofFR", "hoofBL", "hoofBR"}}));

// Every controller of the player holds the poses the game starts by name, on the layer it
// starts them on: 0 for melee weapons, 1 (the upper body) for the others.
TEST(PlayerControllers, HoldThePosesOnTheWeaponsLayer) {
  struct Controller {
    const char* key;
    int layer;
    std::vector<const char*> extra;
  };
  const Controller controllers[] = {{"emptyAC", 0, {"StandUp"}}, {"swordAC", 0, {}},
                                    {"spearAC", 0, {}},          {"hammerAC", 0, {}},
                                    {"bowAC", 1, {"DropDown"}},  {"axAC", 1, {"Pop"}}};
  engine::Context ctx({}, {});
  Object& figure = ctx.GetAssets().Instantiate("Hero");
  auto* animator = figure.Get<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  for (const Controller& c : controllers) {
    animator->SetController(c.key);
    std::vector<const char*> states = {"Move", "Hat", "HatEnd", "Die", "Mount", "Dig"};
    states.insert(states.end(), c.extra.begin(), c.extra.end());
    for (const char* state : states) EXPECT_TRUE(animator->HasState(state, c.layer)) << c.key << " " << state;
    EXPECT_EQ(animator->LayerCount(), c.layer == 0 ? 1 : 3) << c.key;
  }
}

}  // namespace
