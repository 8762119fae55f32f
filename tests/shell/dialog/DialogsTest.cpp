/*
 * Runs the error, weak-tip and game-over dialogs at 60 frames a second and checks what they show,
 * when they close and which callbacks they call. Each test builds its scene or fixture before
 * asking the static DialogManager for a dialog. The game-over tests use a fixture of their own,
 * which adds a local ad SDK and collects the revival choices in one list. Timers and countdowns
 * move only with the frames a test runs, so the checks follow a stretch of frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Exceptions.h"
#include "foundation/localization/I18N.h"
#include "services/ads/ADHelper.h"
#include "services/ads/ADManager.h"
#include "shell/GameConstant.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/ErrorDialog.h"
#include "shell/dialog/GameOverDialog.h"
#include "shell/dialog/WeakTipDialog.h"
#include "support/DialogScene.h"
#include "support/LocalAdDevice.h"
#include "support/UiTap.h"

// The game's own dialogs, from their layouts in content/ui, tapped through the real hit test.
namespace {

using Scene = DialogScene;

TEST(ErrorDialog, NamesTheFailureAndRetriesOnceOnAFreshDialog) {
  Scene s;
  struct Case {
    const char* name;
    std::exception_ptr error;
    const char* key;
  };
  const Case cases[] = {
      {"web request", std::make_exception_ptr(WebRequestException("HTTP 500", 500)), "error_network"},
      {"other", std::make_exception_ptr(std::runtime_error("boom")), "error_default"},
      {"none", nullptr, "error_default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int retries = 0;
    ErrorDialog* dialog = DialogManager::GetDialog<ErrorDialog>();
    dialog->Init(c.error, [&] { ++retries; }).Show();
    s.Seconds(0.3);
    EXPECT_EQ(dialog->description->text, I18N::Text(c.key));
    s.Tap(*dialog->configButton);
    EXPECT_EQ(retries, 1);
    // The tap unloads the dialog, so the pointer is spent here and the next case has to ask the
    // manager again.
    EXPECT_FALSE(DialogManager::IsDialogLoaded<ErrorDialog>());
  }
}

TEST(WeakTipDialog, ClosesTwoAndAHalfSecondsAfterItsFirstShowEvenWhileTheGameStands) {
  Scene s;
  // With scaled time standing still, only a timer on real time can close the tip.
  s.ctx.GetClock().SetScale(0);
  WeakTipDialog* tip = DialogManager::GetDialog<WeakTipDialog>();
  tip->SetDescribe("error_no_ad").Show();
  s.Seconds(1.5);
  tip->SetDescribeText("Second").Show();
  EXPECT_EQ(tip->describeText->text, "Second");
  // 1.5 + 0.9 = 2.4 s after the first show, just short of 2.5; the next 0.2 s makes 2.6. Had the
  // second Show restarted the timer, the tip would stay until 4.0 s.
  s.Seconds(0.9);
  EXPECT_TRUE(tip->IsShowing());
  s.Seconds(0.2);
  EXPECT_FALSE(tip->IsShowing());
  // The second timer finds it hidden; shown again later, it stays its own 2.5 s.
  s.Seconds(1.5);
  // Now 4.1 s have passed, beyond the second timer's end at 1.5 + 2.5 = 4.0 s, so it can't cut the
  // next show short.
  EXPECT_FALSE(tip->IsShowing());
  tip->Show();
  s.Seconds(2.4);
  EXPECT_TRUE(tip->IsShowing());
  s.Seconds(0.2);
  EXPECT_FALSE(tip->IsShowing());
}

// The game-over dialog over a local ad SDK whose video screen the test closes.
struct GameOver : testing_support::LocalAdDevice {
  // The LocalAdDevice base is built before this member, so Device() can be called here.
  engine::Context ctx{Device(), {}};
  GameOverDialog* dialog = nullptr;
  bool free = true;
  std::vector<std::string> calls;

  GameOver() : LocalAdDevice(1'767'225'600'000) {
    GameConstant::RegisterLayers(ctx.GetWorld());
    TRVX::Ads::ADManager::Instance().Initialize(true);
    dialog = DialogManager::GetDialog<GameOverDialog>();
    // Reads free when the dialog asks, so a test can spend the free revive between two shows.
    dialog->revival.canRebornFree = [this] { return free; };
    dialog->revival.reborn = [this] { calls.push_back("reborn"); };
    dialog->revival.rebornInSitu = [this](bool f) { calls.push_back(f ? "in situ free" : "in situ paid"); };
    dialog->revival.openStatueUpgrade = [this] { calls.push_back("statue"); };
  }
  // Frames as the app runs them, the SDK's answers delivered first.
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames, and 1 / 60.0 gives one.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      DeliverPosted();
      ctx.Frame(1 / 60.f);
    }
  }
  void Tap(engine::ui::Button& button) {
    testing_support::TapOn(ctx, button.GetObject(), [this] { Seconds(1 / 60.0); });
  }
  bool HomeShown() const { return dialog->rebornBtnObj->ActiveInHierarchy(); }
};

TEST(GameOverDialog, CountsThreeTwoOneOnRealTimeThenOffersTheWayHome) {
  GameOver s;
  // At this scale 1.1 real seconds are 0.33 scaled ones, so a countdown on scaled time would still
  // read 3 at the second check.
  s.ctx.GetClock().SetScale(0.3f);
  s.dialog->Show();
  s.Seconds(0.1);
  EXPECT_EQ(s.dialog->countDown->text, "3");
  EXPECT_FALSE(s.HomeShown());
  s.Seconds(1);
  EXPECT_EQ(s.dialog->countDown->text, "2");
  // 1.1 of the 3 seconds are gone, which leaves about 0.633 of the circle; 0.02 allows for 0.06 s,
  // between three and four frames.
  EXPECT_NEAR(s.dialog->circle->fillAmount, 1 - 1.1f / 3, 0.02f);
  s.Seconds(1);
  EXPECT_EQ(s.dialog->countDown->text, "1");
  EXPECT_FALSE(s.HomeShown());
  s.Seconds(1);
  EXPECT_TRUE(s.HomeShown());
  EXPECT_FALSE(s.dialog->circle->GetObject().ActiveSelf());

  // Home before the statue's quest is done: no statue dialog. The dialog stays loaded.
  s.Tap(*s.dialog->rebornButton);
  EXPECT_EQ(s.calls, std::vector<std::string>{"reborn"});
  EXPECT_FALSE(s.dialog->IsShowing());
  EXPECT_EQ(DialogManager::GetDialog<GameOverDialog>(), s.dialog);
}

TEST(GameOverDialog, OffersTheVideoReviveWhenTheFreeOneIsSpentAndWaitsForTheReward) {
  GameOver s;
  s.dialog->Show();
  s.Seconds(0.5);
  EXPECT_TRUE(s.dialog->rebornInSituButton->GetObject().ActiveSelf());
  EXPECT_FALSE(s.dialog->rebornInSituByAdButton->GetObject().ActiveSelf());
  s.Tap(*s.dialog->rebornInSituButton);
  EXPECT_EQ(s.calls, std::vector<std::string>{"in situ free"});
  EXPECT_FALSE(s.dialog->IsShowing());

  s.free = false;
  s.dialog->Show();
  s.Seconds(0.5);
  EXPECT_FALSE(s.dialog->rebornInSituButton->GetObject().ActiveSelf());
  s.Tap(*s.dialog->rebornInSituByAdButton);
  s.Seconds(0.1);  // the video comes up
  ASSERT_TRUE(s.videoEnds);
  // exchange empties videoEnds before the call, so the later ASSERT_TRUE passes only if a second
  // video came up.
  std::exchange(s.videoEnds, nullptr)(false);  // closed early: nothing changes, home still comes
  s.Seconds(0.5);
  EXPECT_TRUE(s.dialog->IsShowing());
  s.Seconds(3);
  EXPECT_TRUE(s.HomeShown());
  s.Tap(*s.dialog->rebornInSituByAdButton);
  s.Seconds(0.1);  // the video comes up
  ASSERT_TRUE(s.videoEnds);
  std::exchange(s.videoEnds, nullptr)(true);
  s.Seconds(0.5);
  // The list isn't cleared between the shows, so it still starts with the free revive; the video
  // closed early added nothing.
  EXPECT_EQ(s.calls, (std::vector<std::string>{"in situ free", "in situ paid"}));
  EXPECT_FALSE(s.dialog->IsShowing());
}

}  // namespace
