/*
 * Shows and dismisses the debug dialog while stepping frames by hand, and reads the clock's scale
 * to see game time stop and start again.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiSystem.h"
#include "foundation/debug/DebugDialog.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"

namespace {

TEST(DebugDialog, HoldsGameTimeStillWhileItShows) {
  engine::Context ctx({}, {});
  ASSERT_NE(GameCenter::Instance(), nullptr);
  auto frames = [&ctx](int n) {
    for (int i = 0; i < n; ++i) ctx.Frame(1 / 60.f);
  };
  DebugDialog* dialog = DialogManager::GetDialog<DebugDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->DisplayGoodsTypes.size(), 17u);
  frames(2);
  EXPECT_EQ(ctx.GetClock().Scale(), 1);

  dialog->Show();
  frames(2);
  EXPECT_EQ(ctx.GetClock().Scale(), 0);
  // Its fade runs on real time, so it still finishes.
  frames(20);
  EXPECT_TRUE(dialog->IsShowing());

  dialog->Dismiss();
  // Twenty frames are a third of a second, enough for the dialog to close and release the clock.
  // It stays loaded after being dismissed.
  frames(20);
  EXPECT_EQ(ctx.GetClock().Scale(), 1);
  EXPECT_TRUE(DialogManager::IsDialogLoaded<DebugDialog>());
}

}  // namespace
