/*
 * Exercises the store-rating prompt and the consent dialog inside an engine context built on a
 * manual clock, in-memory preferences and an Android bridge that counts review requests. The tests
 * press buttons by calling their click handlers directly, then read the results from the
 * preferences, the bridge's counter and the consent callback. Frames are run only where a dialog
 * needs time to open or go away.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AndroidBridge.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "services/consent/GDPRDialog.h"
#include "services/consent/GDPRHelper.h"
#include "services/rating/ScoringDialog.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"

namespace {

// An Android side that takes the store-review call, or has no review helper.
class ReviewBridge : public platform::AndroidBridge {
 public:
  bool hasHelper = true;
  int reviews = 0;
  nlohmann::json CallStatic(std::string_view className, std::string_view method,
                            const nlohmann::json&) override {
    // Throwing stands for a device without the helper. A call with another class or method name
    // fails the same way, so a misspelt request is never counted.
    if (!hasHelper || className != kStoreReviewClass || method != "RequestStoreReview")
      throw platform::BridgeError("review helper class missing");
    ++reviews;
    return {};
  }
  bool HasActivity() const override { return true; }
  std::string NetworkOperatorName() override { return {}; }
  std::string ParsePush() override { return {}; }
};

class RatingAndConsentTest : public ::testing::Test {
 protected:
  platform::ManualClock clock{1709854200000};
  platform::MemoryPreferenceStore store;
  ReviewBridge bridge;
  // Declared after the clock, store and bridge because Device() hands out their addresses; members
  // are destroyed in reverse order, so the context goes before what it points to.
  engine::Context ctx{Device(), Options()};

  platform::Platform Device() {
    platform::Platform device;
    device.clock = &clock;
    device.preferences = &store;
    device.android = &bridge;
    return device;
  }
  static engine::ContextOptions Options() {
    engine::ContextOptions options;
    options.contentDir = std::filesystem::path(BRISKTOR_SOURCE_DIR) / "content";
    options.audio = false;
    return options;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ctx.Frame(1.0f / 60);
  }
};

TEST_F(RatingAndConsentTest, ConfirmingAsksTheStoreAndAlwaysMarksAndClosesThePrompt) {
  for (const bool hasHelper : {true, false}) {
    SCOPED_TRACE(hasHelper ? "with the store's review helper" : "without it");
    bridge.hasHelper = hasHelper;
    bridge.reviews = 0;
    // Both passes share one store, so without this reset the second would find the 1 left by the
    // first.
    GameHelper::SetPlayerPrefForInt(ScoringDialog::HasScoredKey, 0);
    ScoringDialog& prompt = *DialogManager::GetDialog<ScoringDialog>();
    prompt.Show();
    // A handle reads null once the object is destroyed, where the plain reference would dangle.
    engine::Handle<engine::Object> root = &prompt.GetObject();
    Frames(20);
    prompt.confirmButton.Get()->OnClick();
    // Read before further frames run: the mark is set by the click itself, even when the bridge
    // throws.
    EXPECT_EQ(GameHelper::GetPlayerPrefForInt(ScoringDialog::HasScoredKey), 1);
    EXPECT_EQ(bridge.reviews, hasHelper ? 1 : 0);
    Frames(30);
    EXPECT_EQ(root.Get(), nullptr) << "the prompt stays open";
  }
}

TEST_F(RatingAndConsentTest, ConsentDialogStepsAndTheAnswerIsKept) {
  // An agree after two declines does not end the dialog: in the third case it takes two more
  // declines before false is reported.
  struct Case {
    std::vector<const char*> presses;  // "agree" or "decline"
    bool consent;
  } cases[] = {{{"agree"}, true},
               {{"decline", "agree"}, true},
               {{"decline", "decline", "agree", "decline", "decline"}, false},
               {{"decline", "decline", "decline"}, false}};
  for (const Case& c : cases) {
    store.SetInt("IsGDPRDialogShown", 0);
    std::vector<bool> heard;
    GDPRHelper::TryShowGDPRDialog(0, [&](bool consent) { heard.push_back(consent); });
    GDPRDialog* dialog = ctx.GetWorld().FindFirst<GDPRDialog>();
    ASSERT_NE(dialog, nullptr);
    for (const char* press : c.presses) {
      ASSERT_TRUE(heard.empty());
      (std::string(press) == "agree" ? dialog->agreeButton : dialog->declineButton).Get()->OnClick();
    }
    EXPECT_EQ(heard, std::vector<bool>{c.consent});
    Frames(1);
  }
  // The last case ended in a refusal, so false is the stored answer, and it must arrive without a
  // press or a frame.
  std::vector<bool> again;
  GDPRHelper::TryShowGDPRDialog(0, [&](bool consent) { again.push_back(consent); });
  EXPECT_EQ(again, std::vector<bool>{false}) << "a second run reports the stored answer at once";
}

}  // namespace
