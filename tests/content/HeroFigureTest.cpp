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

// Whether the segment from `from` to `to` meets a triangle of the part.
bool Crosses(engine::MeshRenderer& part, Vec3 from, Vec3 to) {
  const auto& mesh = *part.Mesh();
  const Object& object = part.GetObject();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = object.TransformPoint(mesh.vertices[mesh.indices[i]].position);
    const Vec3 b = object.TransformPoint(mesh.vertices[mesh.indices[i + 1]].position);
    const Vec3 c = object.TransformPoint(mesh.vertices[mesh.indices[i + 2]].position);
    // Moller and Trumbore, over the segment only.
    const Vec3 dir = to - from;
    const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) continue;
    const Vec3 t0 = from - a;
    const float u = glm::dot(t0, p) / det;
    const Vec3 q = glm::cross(t0, e1);
    const float v = glm::dot(dir, q) / det;
    const float t = glm::dot(e2, q) / det;
    if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1) return true;
  }
  return false;
}

// The relic dig's close-up looks at the kneeling hero from 3 m ahead and 1.8 m up: his hat,
// the worker's wide straw one too, leaves his face in sight all through the dig.
TEST(HeroFigure, DiggingHeTipsHisHatSoTheCloseUpSeesHisFace) {
  engine::Context ctx({}, {});
  Object& hero = ctx.GetAssets().Instantiate("Hero");
  hero.SetRotation(engine::Euler(0, 180, 0));
  Object& hat = ctx.GetAssets().Instantiate("WorkerHat");
  hat.SetParent(hero.FindDescendant("hatContainer"), false);
  auto* animator = hero.GetInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetController("emptyAC");
  animator->Play("Dig", 0);
  std::vector<engine::MeshRenderer*> parts, brims;
  hero.CollectInChildren(parts);
  const auto head = std::find_if(parts.begin(), parts.end(), [](auto* p) { return p->model == "hero_head"; });
  ASSERT_NE(head, parts.end());
  hat.CollectInChildren(brims);
  std::erase_if(brims, [](auto* p) { return !p->GetObject().ActiveInHierarchy(); });
  ASSERT_FALSE(brims.empty());
  const Vec3 camera(0, 1.8f, -3);
  for (int frame = 0; frame < 40; ++frame) {
    animator->Update(frame == 0 ? 0 : 0.1f);
    // The face: the front of the head, half way up it.
    const auto& mesh = *(*head)->Mesh();
    Vec3 lo, hi;
    mesh.Bounds(lo, hi);
    const Vec3 face = (*head)->GetObject().TransformPoint({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, hi.z});
    for (engine::MeshRenderer* brim : brims)
      EXPECT_FALSE(Crosses(*brim, camera, face)) << "at " << frame * 0.1f << " s";
  }
}

}  // namespace
