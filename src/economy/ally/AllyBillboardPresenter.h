#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

// The board over a character: a tip bubble, and over a worker the two invite buttons. It knows
// nothing of workers; a completed invite runs OnClickInviteBtn.
class AllyBillboardPresenter : public engine::Component {
 public:
  enum class TipType { HelpTip = 0, WeaponNeedUpgrade = 1, StorageFull = 2, UnderMount = 3 };
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kHoldSeconds = 1.0f;

  static std::string_view TipKey(TipType type);

  std::function<void()> OnClickInviteBtn;

  // The plain button for a free invite, the video one when the invite needs a video.
  void ChangeInviteState(bool show, bool needWatchAd);
  bool IsInviteShown() const;
  void ShowTips(TipType type, bool withAni) { ShowTips(TipKey(type), withAni); }
  // The text of a key; with fading it shows for a moment and fades out, else it stays.
  void ShowTips(std::string_view key, bool fade);
  void HideTips();
  float TipAlpha() const;

  void OnCreate() override;

 private:
  void InviteByAd();

  engine::Handle<engine::ui::Button> inviteButton;
  engine::Handle<engine::ui::Button> inviteByAdButton;
  engine::Handle<engine::ui::CanvasGroup> tipCg;
  engine::Handle<engine::ui::Text> tipText;
  engine::Tween showTipAni_;

  BOOST_DESCRIBE_CLASS(AllyBillboardPresenter, (engine::Component), (), (),
                       (inviteButton, inviteByAdButton, tipCg, tipText))
};
