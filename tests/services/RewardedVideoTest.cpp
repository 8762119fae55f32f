/*
 * Follows rewarded videos from the ad configuration, through the loaders ADManager builds, to the
 * handler passed to ADHelper::TryShow, with a local device in place of the ad SDK. The device
 * queues its callbacks, so a test calls Start, shows a video, drains the queue with Frames, ends
 * the video through videoEnds and drains again before checking the answer. Salt and SDK key come
 * from the installed OperatorSettings, which tests that change them put back to the defaults.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "foundation/settings/OperatorSettings.h"
#include "services/ads/ADConfigManager.h"
#include "services/ads/ADHelper.h"
#include "services/ads/ADManager.h"
#include "services/ads/AdConfigHelper.h"
#include "services/ads/AdIDItem.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/WeakTipDialog.h"
#include "support/LocalAdDevice.h"

namespace {

using namespace TRVX::Ads;

TEST(AdConfigHelperTest, CheckIdIsTheUpperCaseDoubleDigestOfIdAndSalt) {
  // Pins the result for one id and salt, so a change in how check ids are derived shows up here
  // rather than as configured ad units that no longer verify.
  EXPECT_EQ(AdConfigHelper::CheckIdFor("0123456789abcdef", "testsalt9"), "2CC8D0A4129AC4BB67FBCBB55ADE14E9");
  // Each row after the first changes one thing in the passing pair: the check id's letter case, an
  // empty id, an empty check id, or the case of the id's last letter.
  struct Case {
    const char* id;
    const char* check;
    bool passes;
  } cases[] = {
      {"0123456789abcdef", "2CC8D0A4129AC4BB67FBCBB55ADE14E9", true},
      {"0123456789abcdef", "2cc8d0a4129ac4bb67fbcbb55ade14e9", false},  // case-sensitive
      {"", "2CC8D0A4129AC4BB67FBCBB55ADE14E9", false},
      {"0123456789abcdef", "", false},
      {"0123456789abcdeF", "2CC8D0A4129AC4BB67FBCBB55ADE14E9", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdConfigHelper::VerifyId(c.id, c.check, "testsalt9"), c.passes) << c.check;
}

// A game context whose ad SDK is the local stand-in, with a video screen the test controls.
class RewardedVideoTest : public ::testing::Test, protected testing_support::LocalAdDevice {
 protected:
  RewardedVideoTest() : LocalAdDevice(1709854200000) {}
  // The device is a base class, so it is fully built before this initializer calls Device().
  engine::Context ctx{Device(), {}};

  // Delivers what the SDK queued, as the frames after the call would.
  void Frames() {
    while (!posted.empty()) DeliverPosted();
  }
  // Draining after Initialize completes the first loads, so a video is normally ready on return.
  // Anything that should affect those loads, such as failLoads or other settings, has to be set
  // before this call.
  void Start() {
    ADManager::Instance().Initialize(true);
    Frames();
  }
};

TEST_F(RewardedVideoTest, BuiltInConfigurationPassesTheDefaultSaltSoTheFirstLaunchHasVideos) {
  ASSERT_TRUE(ADConfigManager::Instance().config);
  const auto& manual = ADConfigManager::Instance().config->ManualAd;
  ASSERT_TRUE(manual);
  EXPECT_TRUE(AdIDItem::ConvertFrom(manual->RewardVideo, "max")->IsValid());
  // The network name is matched by exact case; an unknown name gives no item at all, while a bad
  // check id gives an item that is not valid.
  EXPECT_FALSE(AdIDItem::ConvertFrom(manual->RewardVideo, "MAX"));
  OperatorSettings other;
  other.adUnitSalt = "othersalt";
  OperatorSettings::Install(other);
  EXPECT_FALSE(AdIDItem::ConvertFrom(manual->RewardVideo, "max")->IsValid()) << "the salt is the operator's";
  // Needed before Start, which builds a video loader only for an id that passes its check.
  OperatorSettings::Install({});
  Start();
  EXPECT_EQ(ADManager::Instance().manualADLoaders.size(), 1u);
  EXPECT_EQ(ADManager::Instance().passiveADLoaders.size(), 1u);
  EXPECT_EQ(ADManager::Instance().bannerLoaders.size(), 1u);
  EXPECT_TRUE(ADHelper::IsReady(ADPlacement::Manual));
}

TEST_F(RewardedVideoTest, WithoutTheSdkKeyOfTheSettingsNoVideoIsEverReady) {
  OperatorSettings keyless;
  keyless.adSdkKey.clear();
  OperatorSettings::Install(keyless);
  Start();
  // The loaders were already settled during Start, so restoring the defaults here does not bring a
  // video back.
  OperatorSettings::Install({});
  EXPECT_TRUE(ADManager::Instance().manualADLoaders.empty());
  EXPECT_FALSE(ADHelper::IsReady(ADPlacement::Manual));
}

TEST_F(RewardedVideoTest, OnlyAVideoWatchedToItsEndGrantsAndNeverTwice) {
  Start();
  struct Case {
    bool watched;
    std::vector<bool> expected;
  } cases[] = {{true, {true}}, {false, {false}}};
  for (const Case& c : cases) {
    std::vector<bool> heard;
    ADHelper::TryShow(ADHelper::ManualADPlacementType::DoubleGold,
                      [&](bool rewarded) { heard.push_back(rewarded); });
    Frames();
    ASSERT_TRUE(videoEnds);
    EXPECT_TRUE(heard.empty()) << "nothing is reported while the video plays";
    // The exchange empties videoEnds before calling it, so the assertion above proves in the
    // second pass that a new show has set it again.
    std::exchange(videoEnds, nullptr)(c.watched);
    Frames();
    // A late display failure for the same show finds no handler to pay again.
    sdk.failDisplay = true;
    // Goes straight to the SDK with the loader's own unit id, so the failure cannot be dismissed
    // as belonging to another unit.
    sdk.Show(platform::AdKind::Rewarded, ADManager::Instance().manualADLoaders[0]->RewardedAdUnitId());
    Frames();
    sdk.failDisplay = false;
    EXPECT_EQ(heard, c.expected) << "watched " << c.watched;
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::Manual)) << "the reload after hidden succeeds";
  }
  // The totals cover both passes: two videos shown, one watched to its end. The forced display
  // failures add to neither count.
  EXPECT_EQ(ADHelper::Instance().TotalImpressionManualADCount, 2);
  EXPECT_EQ(ADHelper::Instance().TotalWatchedManualADCount, 1);
}

TEST_F(RewardedVideoTest, ALoaderIgnoresCallbacksOfOtherAdUnits) {
  Start();
  std::vector<bool> heard;
  ADHelper::TryShow(ADHelper::ManualADPlacementType::InviteNpc,
                    [&](bool rewarded) { heard.push_back(rewarded); });
  Frames();
  // Another unit of the same kind fails to display while this loader's video plays.
  sdk.Load(platform::AdKind::Rewarded, "ffffffffffffffff");
  sdk.Show(platform::AdKind::Rewarded, "ffffffffffffffff");
  Frames();
  // A loader that matched callbacks by ad kind alone would already have reported false here.
  EXPECT_TRUE(heard.empty());
  std::exchange(videoEnds, nullptr)(true);
  Frames();
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, NoFillTellsTheCallerFalseAndShowsTheNoAdTip) {
  // Set before Start so that the very first load fails and no video is ready when TryShow is
  // called.
  sdk.failLoads = true;
  Start();
  std::vector<bool> heard;
  ADHelper::TryShow(ADHelper::ManualADPlacementType::ReviveImmediately, [&](bool rewarded) {
    heard.push_back(rewarded);
    EXPECT_FALSE(DialogManager::IsDialogShowing<WeakTipDialog>()) << "the handler runs before the tip";
  });
  // No frames run in between: with nothing to show, the handler is called before TryShow returns.
  EXPECT_EQ(heard, std::vector<bool>{false});
  ASSERT_TRUE(DialogManager::IsDialogShowing<WeakTipDialog>());
  EXPECT_EQ(DialogManager::GetDialog<WeakTipDialog>()->describeText->text, I18N::Text("error_no_ad"));
  EXPECT_EQ(ADHelper::Instance().TotalImpressionManualADCount, 0);
}

TEST_F(RewardedVideoTest, StoredConfigurationWithAWrongCheckIdBuildsNoVideoLoader) {
  nlohmann::ordered_json config = nlohmann::ordered_json::parse(ADConfigManager::GetDefaultADConfig());
  // Only the check id changes; the unit id stays as configured, so failed verification is the sole
  // reason for the missing loader.
  config["manual_ad"]["reward_video"]["max"]["check_id"] = "00000000000000000000000000000000";
  ADConfigManager::Instance().UpdateConfig(ADConfig::FromJson(config));
  EXPECT_NE(ADConfigManager::Instance().config->ManualAd->RewardVideo->at("max").at("check_id"),
            "00000000000000000000000000000000")
      << "a fetched configuration applies from the next launch";
  // A second context on the same device plays the next launch: stored preferences carry over and
  // the configuration is read afresh.
  engine::Context relaunch{Device(), {}};
  Start();
  EXPECT_TRUE(ADManager::Instance().manualADLoaders.empty());
  // The damage stays with the rewarded video; the passive ad's loader is still built.
  EXPECT_EQ(ADManager::Instance().passiveADLoaders.size(), 1u);
}

}  // namespace
