/*
 * Plays the shared particle effects in a running game and inspects the objects they leave under
 * the container. One-shot bursts keep one instance per type and replay it, status effects are
 * borrowed and handed back through a pool, and warnings take their size and lifetime from the
 * call.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"
#include "support/PlayingGame.h"

namespace {

using Type = ParticleContainer::OneShotParticleType;

ParticleContainer& Effects() {
  return *Containers::Instance()->GetParticleContainer();
}

engine::Object* Child(const char* name) {
  return Effects().GetObject().Find(name);
}

TEST(ParticleContainer, EveryBurstHasATemplateAndReplaysOneInstanceAtItsOwnSize) {
  PlayingGame play;
  for (Type type : {Type::StoneExplosion, Type::SpearExplosion, Type::MegicBallExplosionBlue,
                    Type::MegicBallExplosionRed, Type::BombEx, Type::WoodChips, Type::BeHit})
    Effects().PlayOneShotEffect(type, {0, 1, 0}, 1);
  // Seven types played once make seven children; the later replays must leave this number as it
  // is.
  const size_t made = Effects().GetObject().Children().size();
  EXPECT_EQ(made, 7u);

  Effects().PlayOneShotEffect(Type::BeHit, {1, 1, 1}, 2);
  Effects().PlayOneShotEffect(Type::BeHit, {4, 1, 4}, 1);
  play.Frames(1);
  EXPECT_EQ(Effects().GetObject().Children().size(), made);
  engine::Object* hit = Child("BeHit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Position(), engine::Vec3(4, 1, 4));
  const auto* flash = hit->Get<engine::ParticleSystem>();
  // The last size counts alone: after plays at 1, 2 and 1 the maximum is 1.1, while sizes
  // multiplied onto one another would give 2.2.
  EXPECT_FLOAT_EQ(flash->startSize.max, 1.1f);
  EXPECT_GT(flash->ParticleCount(), 0u);
}

TEST(ParticleContainer, StatusEffectsComeBackFromTheirPoolAndWarningsLastTheirDuration) {
  PlayingGame play;
  engine::ParticleSystem* first = Effects().GetVertigoEffect();
  ASSERT_NE(first, nullptr);
  engine::ParticleSystem* second = Effects().GetVertigoEffect();
  EXPECT_NE(first, second);
  Effects().ReturnVertigoEffect(first);
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  // The second effect is still lent out, so the pool has to hand back the first, switched on
  // again.
  EXPECT_EQ(Effects().GetVertigoEffect(), first);
  EXPECT_TRUE(first->GetObject().ActiveSelf());
  EXPECT_NE(Effects().GetSlowDownEffect(), nullptr);
  EXPECT_NE(Effects().GetInvincibleEffect(), nullptr);

  // Radius 3 with a duration of 0: the disc's size is 0.64 * 3 = 1.92, its child's is 2 * 3 = 6,
  // and the lifetime comes out as 1 s rather than 0.
  Effects().ShowCircularWarningEffect({2, 0, 2}, 3, 0);
  engine::Object* circle = Child("CircularWarning");
  ASSERT_NE(circle, nullptr);
  const auto* disc = circle->Get<engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(disc->startSize.min, 0.64f * 3);
  EXPECT_FLOAT_EQ(disc->startLifetime.max, 1);
  EXPECT_FLOAT_EQ(circle->Children().front()->Get<engine::ParticleSystem>()->startSize.min, 6);

  Effects().ShowRectangleWarningEffect({0, 0, 0}, engine::Quat(1, 0, 0, 0), 2, 5, 0.8f);
  const auto* strip = Child("RectangleWarning")->Get<engine::ParticleSystem>();
  EXPECT_EQ(strip->startSizeAxes, engine::Vec3(2, 5, 1));
  EXPECT_FLOAT_EQ(strip->startLifetime.min, 0.8f);
  // Half a second is inside the strip's 0.8 s and a full second is past it, so its single particle
  // is first there, then gone.
  play.Seconds(0.5f);
  EXPECT_EQ(strip->ParticleCount(), 1u);
  play.Seconds(0.5f);
  EXPECT_EQ(strip->ParticleCount(), 0u);
}

}  // namespace
