/*
 * Plays the bridge scene in step with the quest states. OnStart connects the child trigger and
 * then either destroys the object, when the fall is already finished, or subscribes to quest
 * changes. OnStatusChanged tests the steps in a set order: fall finished, princess guiding, fall
 * in progress, guiding finished; each of the first three ends the call. Entering the trigger moves
 * nothing here, it only records the arrival in the preferences.
 */
#include "shell/prologue/EarlyAccessBridgePresenter.h"

#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/quest/CurrentQuests.h"
#include "progression/quest/QuestsManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/TriggerPresenter.h"
#include "shell/prologue/Princess.h"

BRISKTOR_COMPONENT(EarlyAccessBridgePresenter);

using Step = QuestsManager::NeedJudgeQuestFinishType;

void EarlyAccessBridgePresenter::OnStart() {
  if (auto* trigger = GetObject().GetInChildren<TriggerPresenter>())
    trigger->OnPlayerEnter = [this] { OnPlayerEnter(); };
  QuestsManager* quests = CurrentQuests();
  if (!quests) return;
  if (quests->IsJudgeQuestTypeFinished(Step::EarlyAccessFallDownFromBridge)) {
    GetObject().Destroy();
    return;
  }
  GetObject().SetActive(true);
  subscription_ = quests->QuestItemModelStatusChanged.Subscribe(
      [this](QuestsManager::QuestItemModel*) { OnStatusChanged(); });
  // The signal tells of changes only; a step that was already in progress at load is picked up by
  // this call.
  OnStatusChanged();
}

void EarlyAccessBridgePresenter::OnStatusChanged() {
  QuestsManager* quests = CurrentQuests();
  if (!quests) return;
  if (quests->IsJudgeQuestTypeFinished(Step::EarlyAccessFallDownFromBridge)) {
    GetObject().SetActive(false);
    // Nothing is left to react to once the fall is finished.
    subscription_.Dispose();
    return;
  }
  // Changes to other quest items arrive here as well, so the princess_ test keeps a second
  // princess from being created while this step lasts.
  if (quests->IsJudgeQuestTypeInProgress(Step::EarlyAccessGuideBridge) && !princess_ && !IsDestroying()) {
    const std::optional<engine::Vec3> spot = QuestsManager::QuestItemModel::JudgePosition(kSpotKey);
    if (!spot) return;
    engine::Object& made = Ctx().GetAssets().Instantiate(princessPrefab, &GetObject());
    // She starts 2 units before the spot on x and looks along +x at her own height: a spot at x =
    // 10 puts her at 8, facing 9.
    const engine::Vec3 at = *spot + engine::Vec3(-2, 0, 0);
    made.SetPosition(at);
    // Across the bridge, which runs along +x from the spot.
    made.LookAt(at + engine::Vec3(1, 0, 0));
    princess_ = made.Get<Princess>();
    // The timer holds a copy of the handle, which tests false once she has been destroyed, so a
    // late call does nothing.
    engine::Handle<Princess> princess = princess_;
    engine::After(kPrincessRunDelay).BoundTo(*this).Do([princess] {
      if (princess) princess->Run();
    });
    return;
  }
  if (!hasAnimated && quests->IsJudgeQuestTypeInProgress(Step::EarlyAccessFallDownFromBridge)) {
    // Set before the effects, so a further change during the same step does not break the bridge
    // again.
    hasAnimated = true;
    if (animator) animator->Play("Broke");
    if (particle) particle->Play();
    if (SEPlayer* se = SEPlayer::Instance()) {
      se->PlayOneShot(SEPlayer::SoundEffectType::BridgeBreak);
      se->PlayOneShot(SEPlayer::SoundEffectType::FallIntoWater);
    }
    return;
  }
  // The call that plays the break returns before this line, so a princess still present then is
  // removed by a later change.
  if (quests->IsJudgeQuestTypeFinished(Step::EarlyAccessGuideBridge) && princess_)
    princess_->GetObject().Destroy();
}

void EarlyAccessBridgePresenter::OnPlayerEnter() {
  GameHelper::SetPlayerPrefForInt(QuestsManager::KeysPreStr() + kSpotKey, 1);
}
