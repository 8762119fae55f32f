/*
 * Wraps a caller's callbacks with impression counts and event logs, then hands them to
 * ADManager::TryShow. The overload for a manual placement adds the placement's text as `refer` and
 * calls the general one. The two totals live in the singleton and change only in memory; Load and
 * Save move them from and to PlayerPrefs. Load overwrites the totals, so it has to run before the
 * first video is counted.
 */
#include "services/ads/ADHelper.h"

#include <fmt/format.h>

#include "engine/Context.h"
#include "foundation/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "services/ads/ADManager.h"
#include "services/analytics/Tracker.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/WeakTipDialog.h"
#include "shell/helper/GameHelper.h"

namespace TRVX::Ads {

const char* ADHelper::Description(ManualADPlacementType placement) {
  // Indexed by the enum's value with no range check, so the order must follow
  // ManualADPlacementType: Pray is 13 and picks the fourteenth text, "pray". A new placement needs
  // its text at the same position.
  static constexpr const char* kTexts[] = {"debug",
                                           "field_treasure_box",
                                           "field_wood",
                                           "field_stone",
                                           "ride",
                                           "collect_all_storage",
                                           "timber_mill",
                                           "bottom_ui_button",
                                           "invite_npc",
                                           "upgrade_statue",
                                           "upgrade_ware_house",
                                           "double_gold",
                                           "revive_immediately",
                                           "pray",
                                           "wood_plank",
                                           "stone_brick",
                                           "upgrade_wood_factory",
                                           "upgrade_stone_factory"};
  return kTexts[static_cast<int>(placement)];
}

const char* ADHelper::Description(GameADLogType type) {
  switch (type) {
    case GameADLogType::Rewarded:
      return "rewarded";
    case GameADLogType::Break:
      return "break";
    case GameADLogType::ADVoucher:
      return "ad_voucher";
    default:
      return "display";
  }
}

void ADHelper::TryShow(ManualADPlacementType placement, CloseHandler closeHandler,
                       std::function<void()> displayAction, std::function<void()> notReadyAction) {
  TryShow(ADPlacement::Manual, std::move(closeHandler), std::move(displayAction), std::move(notReadyAction),
          std::string(Description(placement)));
}

void ADHelper::TryShow(ADPlacement placement, CloseHandler closeHandler, std::function<void()> displayAction,
                       std::function<void()> notReadyAction, std::optional<std::string> refer) {
  ADManager& manager = ADManager::Instance();
  // Set only while empty, so a hook installed earlier by other code stays.
  if (!manager.OnBgmNeedPause) manager.OnBgmNeedPause = &ADHelper::BGMNeedSilence;
  // An empty refer counts as none: the video is still counted but not logged.
  const bool logged = refer && !refer->empty();
  // Captured by value, since the callbacks can run after this call has returned. ADManager runs
  // this one just before it asks the loader to show.
  auto display = [placement, displayAction, refer, logged] {
    if (displayAction) displayAction();
    CountImpression();
    if (logged) SendGameADLog(placement, GameADLogType::Display, refer);
  };
  // Counting comes first, so the caller's handler already sees the new total. ADManager also calls
  // this with false when no video is ready; the handler then still gets its answer, and a break is
  // logged without a display before it.
  auto close = [placement, closeHandler, refer, logged](bool rewarded) {
    CountCompletion(rewarded);
    if (closeHandler) closeHandler(rewarded);
    if (logged) SendGameADLog(placement, rewarded ? GameADLogType::Rewarded : GameADLogType::Break, refer);
  };
  // Read at each call, so replacing the default callback affects later calls. It applies to both
  // placements.
  if (!notReadyAction) notReadyAction = Instance().DefaultManualNotReadyCallback;
  manager.TryShow(placement, close, display, notReadyAction);
}

bool ADHelper::IsReady(ADPlacement placement) {
  return ADManager::Instance().IsReady(placement);
}

void ADHelper::CountImpression() {
  ADHelper& self = Instance();
  ++self.TotalImpressionManualADCount;
  const int n = TotalImpressionADCount();
  // Reports every 15th impression up to 1500: 15, 30 and so on, at most 100 event names. A total
  // of 20 sends nothing, and neither does 1515. The count was raised above, so a first impression
  // gives 1, not 0.
  if (n <= 1500 && n % 15 == 0)
    Tracker::SendFirebaseAnalytics(fmt::format("video_ad_impression_[{}]", n),
                                   nlohmann::ordered_json::object());
}

void ADHelper::CountCompletion(bool rewarded) {
  if (rewarded) ++Instance().TotalWatchedManualADCount;
}

void ADHelper::SendGameADLog(ADPlacement placement, GameADLogType type,
                             const std::optional<std::string>& refer) {
  // Only a missing refer stops the event here; an empty one is filtered by TryShow, not by this
  // method.
  if (!refer) return;
  Tracker::Send("game_ad", placement == ADPlacement::Manual ? "manual" : "passive", Description(type),
                std::nullopt, {{"refer", *refer}});
}

void ADHelper::Load() {
  ADHelper& self = Instance();
  self.TotalWatchedManualADCount = PlayerPrefs::GetInt(Keys::TOTAL_WATCHED_MANUAL_AD_COUNT, 0);
  self.TotalImpressionManualADCount = PlayerPrefs::GetInt(Keys::TOTAL_IMPRESSION_MANUAL_AD_COUNT, 0);
}

void ADHelper::Save() {
  // Writes whatever is in memory. Before Load has run, that would replace the stored totals with
  // this run's counts alone.
  const ADHelper& self = Instance();
  PlayerPrefs::SetInt(Keys::TOTAL_WATCHED_MANUAL_AD_COUNT, self.TotalWatchedManualADCount);
  PlayerPrefs::SetInt(Keys::TOTAL_IMPRESSION_MANUAL_AD_COUNT, self.TotalImpressionManualADCount);
}

void ADHelper::BGMNeedSilence(bool) {
  // Music, effects and vibration follow the settings' temporary silence once it exists.
}

// As the default not-ready callback this runs after the close handler has heard false.
void ADHelper::ShowNoADTip() {
  DialogManager::GetDialog<WeakTipDialog>()->SetDescribe("error_no_ad").Show();
  GameHelper::PlayClickErrorSoundAndVibration();
}

}  // namespace TRVX::Ads
