/*
 * Steps through pairs of icon and tip, with curChatIndex as the progress. Show plays the first
 * pair; when it has grown, the index moves on, Pick fetches the next pair and the close buttons
 * appear. A tap hides them and plays the pair already picked, so while the dialog waits,
 * curIconTrans and curTipTrans stand for the bubble to come.
 */
#include "shell/prologue/EarlyAccessDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(EarlyAccessDialog);

using namespace std::chrono_literals;

void EarlyAccessDialog::Show() {
  Pick();
  SetTapShown(false);
  ShowWithFade();
  PlayChat();
}

void EarlyAccessDialog::Pick() {
  const std::array<engine::Handle<engine::Object>*, kBubbleCount> icons{&icon1Obj, &icon2Obj, &icon3Obj,
                                                                        &icon4Obj};
  const std::array<engine::Handle<engine::Object>*, kBubbleCount> tips{&tip1Trans, &tip2Trans, &tip3Trans,
                                                                       &tip4Trans};
  // After the fourth bubble the index is 4, and the cleared handles make PlayChat return at once.
  if (curChatIndex < 0 || curChatIndex >= kBubbleCount) {
    curIconTrans = {};
    curTipTrans = {};
    return;
  }
  curIconTrans = *icons[static_cast<size_t>(curChatIndex)];
  curTipTrans = *tips[static_cast<size_t>(curChatIndex)];
}

void EarlyAccessDialog::PlayChat() {
  if (!curIconTrans || !curTipTrans) return;
  chatAni.Kill();
  curIconTrans->SetActive(true);
  curTipTrans->SetActive(true);
  // The icon takes 0.15 s, the tip 0.25 s and the pause 0.1 s, so a tap is possible again after
  // 0.5 s.
  chatAni = engine::Sequence()
                .Append(engine::ScaleTo(*curIconTrans, 1.f, 0.15s))
                .Append(engine::ScaleTo(*curTipTrans, 1.f, 0.25s))
                .AppendInterval(0.1s)
                .OnComplete([this] {
                  // The next pair has to be picked before the buttons show, because a tap plays
                  // whatever is picked.
                  ++curChatIndex;
                  Pick();
                  SetTapShown(true);
                })
                .Unscaled()
                .BoundTo(*this);
}

void EarlyAccessDialog::SetTapShown(bool shown) {
  if (hintObj) hintObj->SetActive(shown);
  for (const auto& button : closeButtons)
    if (button) button->GetObject().SetActive(shown);
}

// No flag is kept; the state SetTapShown gave the buttons is the answer.
bool EarlyAccessDialog::CanTap() const {
  for (const auto& button : closeButtons)
    if (button && button->GetObject().ActiveInHierarchy()) return true;
  return false;
}

void EarlyAccessDialog::OnCloseButton() {
  GameHelper::PlayClickSoundAndVibration();
  // The index already counts the grown bubbles: after the third it is 3 and the fourth plays,
  // after the fourth it is 4 and the dialog closes.
  if (curChatIndex > kBubbleCount - 1) {
    Dismiss();
    return;
  }
  SetTapShown(false);
  PlayChat();
}
