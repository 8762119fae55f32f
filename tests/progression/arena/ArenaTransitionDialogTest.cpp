/*
 * Steps the arena wipe through simulated time and compares the mask's scale and the moments its
 * two callbacks fire. Init takes the callbacks and Show starts the wipe: the mask closes to 0 near
 * 0.3 s, stays closed for a while, opens again and reports its finish near 2.1 s. The finish
 * callback runs while the dialog still shows, and the hiding follows it.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/time/Clock.h"
#include "progression/arena/ArenaTransitionDialog.h"
#include "shell/dialog/DialogManager.h"
#include "support/DialogScene.h"

namespace {

using Scene = DialogScene;

TEST(ArenaTransitionDialog, CoversAtAThirdOfASecondOpensAgainAndHidesRightAfterItsFinish) {
  Scene s;
  double coveredAt = -1;
  double finishedAt = -1;
  bool showingAtFinish = false;
  ArenaTransitionDialog* wipe = DialogManager::GetDialog<ArenaTransitionDialog>();
  const double start = s.ctx.GetClock().Time();
  wipe->Init([&] { coveredAt = s.ctx.GetClock().Time() - start; },
             [&] {
               finishedAt = s.ctx.GetClock().Time() - start;
               showingAtFinish = wipe->IsShowing();
             })
      ->Show();
  EXPECT_FLOAT_EQ(wipe->MaskScale(), 65);
  s.Seconds(0.2);
  EXPECT_LT(coveredAt, 0);
  EXPECT_GT(wipe->MaskScale(), 0);
  s.Seconds(0.15);
  EXPECT_NEAR(coveredAt, 0.3, 0.02);
  EXPECT_FLOAT_EQ(wipe->MaskScale(), 0);
  // 0.2 + 0.15 + 1.7 = 2.05 s have now passed, just short of the finish at 2.1 s; the next step of
  // 0.1 s crosses it.
  s.Seconds(1.7);
  EXPECT_LT(finishedAt, 0);
  EXPECT_TRUE(wipe->IsShowing());
  s.Seconds(0.1);
  EXPECT_NEAR(finishedAt, 2.1, 0.02);
  EXPECT_TRUE(showingAtFinish);
  EXPECT_FALSE(wipe->IsShowing());
  EXPECT_FLOAT_EQ(wipe->MaskScale(), ArenaTransitionDialog::kOpenEndScale);
}

TEST(ArenaTransitionDialog, WithoutActionsPlaysTheSameWipeAndRestartsFromOpenOnEachShow) {
  Scene s;
  ArenaTransitionDialog* wipe = DialogManager::GetDialog<ArenaTransitionDialog>();
  wipe->Init(nullptr, nullptr)->Show();
  s.Seconds(1.0);
  EXPECT_FLOAT_EQ(wipe->MaskScale(), 0);
  wipe->Show();
  EXPECT_FLOAT_EQ(wipe->MaskScale(), 65);
  // Had the first run simply gone on, it would have ended 1.1 s after the second Show, so a dialog
  // still showing after 2.0 s proves the restart.
  s.Seconds(2.0);
  EXPECT_TRUE(wipe->IsShowing());
  s.Seconds(0.15);
  EXPECT_FALSE(wipe->IsShowing());
}

}  // namespace
