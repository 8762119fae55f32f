#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;

// The run clip is made for this ground speed; MoveSpeed scales it for others.
constexpr float kRunSpeed = 8;
constexpr float kOnGround = 0.003f;

// Where each sole is when a footstep names it.
struct StepWatcher : engine::Component {
  engine::Animator* animator = nullptr;
  std::vector<float> soleHeights;
  void OnAnimationEvent(const engine::AnimationEvent& e) override {
    if (e.name != "Footstep") return;
    soleHeights.push_back(animator->FindJoint("foot" + std::to_string(e.intValue))->Position().y);
  }
};

TEST(HeroFigure, RunPlantsEachFootAndStepsWhenItLands) {
  engine::Context ctx({}, {});
  Object& figure = ctx.GetAssets().Instantiate("Humanoid");
  auto& animator = figure.Add<engine::Animator>();
  auto& steps = figure.Add<StepWatcher>();
  steps.animator = &animator;
  animator.SetController("Hero");
  animator.SetFloat("MoveY", 1);
  Object* soles[] = {animator.FindJoint("foot1"), animator.FindJoint("foot2")};
  ASSERT_TRUE(soles[0] && soles[1]);

  // Two strides at 240 frames a second; a sole on the ground must stay where it is.
  const float dt = 1 / 240.f;
  float slide[2] = {0, 0};
  float lowest[2] = {1, 1};
  Vec3 last[2];
  bool wasDown[2] = {false, false};
  for (int i = 0; i < 120; ++i) {
    figure.SetPosition({0, 0, kRunSpeed * dt * static_cast<float>(i)});
    animator.Update(i == 0 ? 0 : dt);
    for (int f = 0; f < 2; ++f) {
      const Vec3 p = soles[f]->Position();
      lowest[f] = std::min(lowest[f], p.y);
      const bool down = p.y < kOnGround;
      if (down && wasDown[f]) slide[f] += glm::distance(Vec3(p.x, 0, p.z), Vec3(last[f].x, 0, last[f].z));
      wasDown[f] = down;
      last[f] = p;
    }
  }
  for (int f = 0; f < 2; ++f) {
    EXPECT_NEAR(lowest[f], 0, kOnGround) << "foot " << f + 1 << " reaches the ground";
    EXPECT_LT(slide[f], 0.02f * 2) << "foot " << f + 1 << " slides over two strides";
  }
  EXPECT_EQ(steps.soleHeights.size(), 4u);
  for (float height : steps.soleHeights) EXPECT_LT(height, 0.03f) << "a footstep fires as its foot lands";
}

// Chibi: about 1.5 m tall with a head of about a third of that, and the sockets the game
// hangs tools, hats and dust on.
TEST(HeroFigure, IsChibiWithItsSockets) {
  engine::Context ctx({}, {});
  Object& hero = ctx.GetAssets().Instantiate("Hero");
  for (const char* socket : {"leftHand", "rightHand", "back", "hatContainer", "foot1", "foot2", "head"})
    EXPECT_NE(hero.FindDescendant(socket), nullptr) << socket;
  ctx.Frame(1 / 60.f);

  std::vector<engine::MeshRenderer*> parts;
  hero.CollectInChildren(parts);
  ASSERT_GT(parts.size(), 10u);
  float top = 0;
  float bottom = 1;
  float headBottom = 0;
  for (engine::MeshRenderer* part : parts) {
    const auto& mesh = part->Mesh();
    ASSERT_TRUE(mesh) << part->model;
    for (const auto& v : mesh->vertices) {
      const float y = part->GetObject().TransformPoint(v.position).y;
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
    if (part->model == "hero_head") {
      Vec3 lo, hi;
      mesh->Bounds(lo, hi);
      headBottom = part->GetObject().TransformPoint(lo).y;
    }
  }
  EXPECT_NEAR(bottom, 0, 0.01) << "the boots stand on the ground";
  EXPECT_NEAR(top, 1.5f, 0.08f);
  EXPECT_NEAR((top - headBottom) / top, 1 / 3.f, 0.05f) << "head from " << headBottom << " to " << top;
}

}  // namespace
