#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Singleton.h"

// The retention notifications: once per installation, on the first launch that reaches the
// world, one local notification for each A/B day at the A/B minute of the day.
class PushNotificationManager : public Singleton<PushNotificationManager> {
 public:
  struct Keys {
    static constexpr const char* HAS_SET_LOCAL_NOTIFICATION_FOR_RETAIN = "QK.VW.PNM.HSLNFR";
    static constexpr const char* HAS_REQUESTED_NOTIFICATION = "QK.VW.PNM.HADDK";
  };
  using Texts = std::array<const char*, 3>;
  static constexpr Texts kKoreanTexts = {
      "짓고 ⛺, 탐험하고 💥 싸우고 👊! 돌아와! 하늘섬이 여러분의 탐험을 기다리고 있습니다.",
      "💖조심하세요, 이 게임은 너무 재미있어서 실수로 시간을 잊게 됩니다🤗",
      "👰공주님이 위험에 빠졌어요, 도와주세요! 😱😡👊",
  };
  static constexpr Texts kJapaneseTexts = {
      "建造⛺、冒険💥、戦う👊！来い！謎に包まれるスカイランドが君を待っている。",
      "💖このゲームは楽しすぎる！遊んでると時間を忘れてしまうよ🤗",
      "👰お姫様に危険が迫っている！救ってあげなさい！😱😡👊",
  };
  static constexpr Texts kEnglishTexts = {
      "Build ⛺, explore 💥, fight 👊! come back! The Sky Island is waiting for your exploration.",
      "💖Be careful, this game is so interesting that you accidentally forget the time🤗",
      "👰The princess is in danger! help her!😱😡👊",
  };

  // Schedules the notifications the first time it runs on this installation, and never again,
  // even when the A/B values have them switched off then.
  static void SetLocalNotificationForRetain();
  static void ClearNotification();
  static void JudgeNeedRequestNotification() {}
  static bool HasRequestedNotification() { return true; }
  static bool HasOpenedNotification() { return true; }
  static void SetHasRequestedNotification();
  static void NeedOpenNotification();

  // Local wall-clock milliseconds of today's local midnight + days + minutes.
  static int64_t FireTime(int days, int minutes);
  // The built-in texts of the current language.
  static const Texts& BuiltInTexts();
};
