#pragma once

namespace TRVX::Ads {

enum class ADType { Unkonwn = -100, Interstitial = 0, RewardedVideo = 1, Banner = 2, Batch = 3 };

// Manual: rewarded videos the player asks for. Passive: interstitials, loaded but never shown.
enum class ADPlacement { Manual = 0, Passive = 1 };

}  // namespace TRVX::Ads
