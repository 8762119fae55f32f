#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "shell/dialog/BaseDialog.h"

// The chat when the hero first wakes: four bubbles that grow in turn, the first by itself and
// each next one at a tap; the tap after the fourth closes it.
class EarlyAccessDialog : public BaseDialog {
 public:
  static constexpr int kBubbleCount = 4;

  void Show() override;
  void Dismiss() override { DismissWithDestroy(); }
  int CurChatIndex() const { return curChatIndex; }
  // The close button can be tapped: the bubble before it has fully grown.
  bool CanTap() const;

 protected:
  void OnShow() override {}
  void OnDismiss() override {}
  void OnCloseButton() override;

 private:
  void Pick();
  void PlayChat();
  void SetTapShown(bool shown);

  engine::Handle<engine::Object> hintObj;
  engine::Handle<engine::Object> icon1Obj;
  engine::Handle<engine::Object> icon2Obj;
  engine::Handle<engine::Object> icon3Obj;
  engine::Handle<engine::Object> icon4Obj;
  engine::Handle<engine::Object> tip1Trans;
  engine::Handle<engine::Object> tip2Trans;
  engine::Handle<engine::Object> tip3Trans;
  engine::Handle<engine::Object> tip4Trans;
  engine::TweenSequence chatAni;
  engine::Handle<engine::Object> curIconTrans;
  engine::Handle<engine::Object> curTipTrans;
  int curChatIndex = 0;

  BOOST_DESCRIBE_CLASS(EarlyAccessDialog, (BaseDialog), (),
                       (hintObj, icon1Obj, icon2Obj, icon3Obj, icon4Obj, tip1Trans, tip2Trans, tip3Trans,
                        tip4Trans),
                       ())
};
