/*
 * Checks how finger hints are lent out by guide type in a running game. A type holds at most one
 * finger; removing it puts the object in an idle pool, from which the next type is served. Some
 * fingers also go by themselves once their reason has passed, so the tests let frames run between
 * adding a finger and looking for it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "support/PlayingGame.h"

namespace {

using GuideType = FingerPresenter::GuideType;

struct Fingers : PlayingGame {
  FingerPresenter& fingers = *GameCenter::Instance()->GetUIManager().GetFingerPresenter();
  // A ready parent for the fingers: they can be active in the hierarchy only while the HUD is.
  engine::Object& hud = GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->GetObject();
};

TEST(FingerPresenter, OneFingerPerTypeTakenFromThePoolAndGivenBack) {
  Fingers f;
  f.fingers.AddFingerGuide(GuideType::StatueUpgrade, &f.hud);
  engine::Object* first = f.fingers.FingerOf(GuideType::StatueUpgrade);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_EQ(first->Parent(), &f.hud);
  EXPECT_FLOAT_EQ(first->LocalScale().x, 0.5f);

  // A second add for the type changes nothing, not even the parent.
  f.fingers.AddFingerGuide(GuideType::StatueUpgrade, &f.fingers.GetObject());
  // The second call named another parent, so an unchanged pointer and parent show that it was
  // ignored.
  EXPECT_EQ(f.fingers.FingerOf(GuideType::StatueUpgrade), first);
  EXPECT_EQ(first->Parent(), &f.hud);

  // The statue's own finger outlives any quest state until its caller takes it away.
  f.Seconds(0.5f);
  EXPECT_TRUE(f.fingers.IsExitFinger(GuideType::StatueUpgrade));
  f.fingers.RemoveFingerGuide(GuideType::StatueUpgrade);
  EXPECT_FALSE(f.fingers.IsExitFinger(GuideType::StatueUpgrade));
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(f.fingers.IdleFingerCount(), 1u);
  // Removing a type that has no finger is harmless; counting the same object twice would make 2
  // here, and two types could then be given one finger.
  f.fingers.RemoveFingerGuide(GuideType::StatueUpgrade);
  EXPECT_EQ(f.fingers.IdleFingerCount(), 1u);

  // The same finger object comes back for the next type.
  f.fingers.AddFingerGuide(GuideType::CareerHouseUpgrade, &f.hud);
  EXPECT_EQ(f.fingers.FingerOf(GuideType::CareerHouseUpgrade), first);
  EXPECT_EQ(f.fingers.IdleFingerCount(), 0u);
}

TEST(FingerPresenter, TheClaimFingerIsWithdrawnWithinATenthOfASecondOnceTheFirstClaimWasMade) {
  Fingers f;
  f.fingers.AddFingerGuide(GuideType::ClickGetRewardBtn, &f.hud);
  f.Seconds(0.3f);
  // The finger has lasted 0.3 s without the stored flag, so its end below comes from the flag and
  // not from age.
  ASSERT_TRUE(f.fingers.IsExitFinger(GuideType::ClickGetRewardBtn));
  PlayerPrefs::SetInt(FingerPresenter::kClickGetRewardBtnFirstTimeKey, 1);
  // Six frames are the longest the finger may outlive the flag, which leaves room for a check that
  // doesn't run on each frame.
  f.Seconds(0.1f);
  EXPECT_FALSE(f.fingers.IsExitFinger(GuideType::ClickGetRewardBtn));
}

}  // namespace
