#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "services/ads/ADType.h"

namespace TRVX::Ads {

// The one door to rewarded videos. A caller passes its placement and a close handler and
// grants the reward only when the handler hears true; the handler runs once, after the video
// has closed. Around each video the game is silenced and counted.
class ADHelper : public Singleton<ADHelper> {
 public:
  enum class ManualADPlacementType {
    Debug = 0,
    FieldTreasureBox = 1,
    FieldWood = 2,
    FieldStone = 3,
    Ride = 4,
    CollectAllStorage = 5,
    TimberMill = 6,
    BottomUIButton = 7,
    InviteNpc = 8,
    UpgradeStatue = 9,
    UpgradeWareHouse = 10,
    DoubleGold = 11,
    ReviveImmediately = 12,
    Pray = 13,
    WoodPlank = 14,
    StoneBrick = 15,
    UpgradeWoodFactory = 16,
    UpgradeStoneFactory = 17,
  };
  enum class GameADLogType { Display = 0, Rewarded = 1, Break = 2, ADVoucher = 3 };
  struct Keys {
    static constexpr const char* TOTAL_WATCHED_MANUAL_AD_COUNT = "QK.VW.ADH.TWMAC";
    static constexpr const char* TOTAL_IMPRESSION_MANUAL_AD_COUNT = "QK.VW.ADH.TIMAC";
  };
  using CloseHandler = std::function<void(bool rewarded)>;

  int TotalWatchedManualADCount = 0;
  int TotalImpressionManualADCount = 0;
  std::function<void()> DefaultManualNotReadyCallback = [] { ShowNoADTip(); };

  static void TryShow(ManualADPlacementType placement, CloseHandler closeHandler = nullptr,
                      std::function<void()> displayAction = nullptr,
                      std::function<void()> notReadyAction = nullptr);
  static void TryShow(ADPlacement placement, CloseHandler closeHandler, std::function<void()> displayAction,
                      std::function<void()> notReadyAction, std::optional<std::string> refer);
  static bool IsReady(ADPlacement placement);
  static int TotalImpressionADCount() { return Instance().TotalImpressionManualADCount; }
  static void Load();
  static void Save();
  static void BGMNeedSilence(bool silence);
  static void SendGameADLog(ADPlacement placement, GameADLogType type,
                            const std::optional<std::string>& refer);
  // The "refer" text of a placement in the event log.
  static const char* Description(ManualADPlacementType placement);
  static const char* Description(GameADLogType type);

 private:
  static void ShowNoADTip();
  static void CountImpression();
  static void CountCompletion(bool rewarded);
};

}  // namespace TRVX::Ads
