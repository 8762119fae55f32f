/*
 * Plays floating number tips in a running game and reads the result back from the tip objects,
 * then checks the reward bar's multiplier as a plain function. The tip tests reach the container
 * through a global, so each starts its own game first. Tips asked for with no frame in between are
 * all in use together, and running the clock is what frees them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/data/Containers.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/tips/SlidingRewardBarPresenter.h"
#include "shell/tips/TipContainer.h"
#include "support/PlayingGame.h"

namespace {

TipContainer& Tips() {
  return *Containers::Instance()->GetTipContainer();
}

TEST(TipContainer, TwentyTipsAreMadeOnceThenReusedAndEachReadsItsNumber) {
  PlayingGame play;
  engine::Object& pool = Tips().GetObject();
  // The amounts run from 1 to 20, so the newest child must read "+20"; the final true picks AddTip
  // over ReduceTip.
  for (int i = 0; i < 20; ++i) Tips().ShowNumberTipWithIcon(GoodsType::GoldWood, {0, 2, 0}, i + 1, true);
  ASSERT_EQ(pool.Children().size(), 20u);
  const engine::Object& last = *pool.Children().back();
  EXPECT_EQ(last.Find("Content/AddTip")->Get<engine::ui::Text>()->text, "+20");
  EXPECT_FALSE(last.Find("Content/ReduceTip")->ActiveSelf());
  EXPECT_EQ(last.Find("Content/Icon")->Get<GoodsIconImage>()->CurrentGoodsType(), GoodsType::GoldWood);
  EXPECT_EQ(Tips().IdleCount(), 0u);

  // 1.1 s is 66 frames at 60 a second, enough for all twenty tips to finish and go idle.
  play.Seconds(1.1f);
  EXPECT_EQ(Tips().IdleCount(), 20u);
  for (int i = 0; i < 20; ++i) Tips().ShowNumberTip({0, 2, 0}, 7, false);
  EXPECT_EQ(pool.Children().size(), 20u);
  const engine::Object& reused = *pool.Children().front();
  EXPECT_EQ(reused.Find("Content/ReduceTip")->Get<engine::ui::Text>()->text, "-7");
  // This object showed an icon in its first use, so reuse has to switch it off again.
  EXPECT_FALSE(reused.Find("Content/Icon")->ActiveSelf());
}

TEST(TipContainer, HitsOnEnemiesShowApartFromTheHerosOwnLossesWhichStayOnTop) {
  PlayingGame play;
  Tips().ShowNumberTip({0, 2, 0}, 14, false, true);
  const engine::Object& hit = *Tips().GetObject().Children().back();
  Tips().ShowNumberTip({0, 2, 0}, 9, false);
  const engine::Object& hurt = *Tips().GetObject().Children().back();
  // Everything below compares two tips, which would mean nothing if both names referred to one
  // object.
  ASSERT_NE(&hit, &hurt);
  EXPECT_EQ(hit.Find("Content/HitTip")->Get<engine::ui::Text>()->text, "-14");
  EXPECT_FALSE(hit.Find("Content/ReduceTip")->ActiveSelf());
  EXPECT_EQ(hurt.Find("Content/ReduceTip")->Get<engine::ui::Text>()->text, "-9");
  EXPECT_FALSE(hurt.Find("Content/HitTip")->ActiveSelf());
  const auto colour = [](const engine::Object& tip, const char* text) {
    return tip.Find(std::string("Content/") + text)->Get<engine::ui::Text>()->color;
  };
  EXPECT_NE(colour(hit, "HitTip"), colour(hurt, "ReduceTip"));
  EXPECT_GT(hurt.Get<engine::ui::Canvas>()->sortOrder, hit.Get<engine::ui::Canvas>()->sortOrder);
}

TEST(SlidingRewardBar, TheMultiplierFollowsTheCursorsDistanceFromTheCentre) {
  using Bar = Brisktor::Dialog::SlidingRewardBarPresenter;
  // The values sit in pairs on either side of each step and on both sides of the centre: 27.4
  // still gives 5 while -27.5 gives 4, so the sign is ignored and the step itself belongs to the
  // lower multiple.
  const std::pair<float, int> cases[] = {{0, 5},      {27.4f, 5},   {-27.5f, 4}, {102.4f, 4},
                                         {102.5f, 3}, {-186.4f, 3}, {186.5f, 2}, {-292, 2}};
  for (const auto& [x, multiple] : cases) EXPECT_EQ(Bar::RewardMultipleAt(x), multiple) << x;
}

}  // namespace
