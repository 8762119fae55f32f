/*
 * Drives the quest panel from the current quest: texts, progress bar, claim view, opening
 * animation, world arrow and two of the guide fingers. OnQuestItemModelStatusChanged is the one
 * place that switches curQuestItemModel; the status event, OnStart and OnUpdate all lead to it.
 * RefreshView draws the quest on each update and, once it is finished, fills the bar and swaps in
 * the claim view, whose button pays out in OnGetRewardClicked. OnCreate has to build showAni
 * before Show can restart it.
 */
#include "shell/guidance/TipIslandPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "progression/quest/CurrentQuests.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "shell/guidance/ArrowGuiderPresenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "shell/tips/TipContainer.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(TipIslandPresenter);

using namespace std::chrono_literals;
using Status = QuestsManager::QuestItemModel::QuestStatus;
using Step = QuestsManager::NeedJudgeQuestFinishType;
using GuideType = FingerPresenter::GuideType;

namespace {

constexpr int kMaxCoinPickups = 10;

FingerPresenter* Fingers() {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetUIManager().GetFingerPresenter() : nullptr;
}

// Null until the HUD is registered; FingerPresenter later moves a ClickTipIsland finger under the
// HUD by itself.
engine::Object* MainHud() {
  GameCenter* root = GameCenter::Existing();
  MainUIPresenter* hud = root ? root->GetUIManager().GetMainUIPresenter() : nullptr;
  return hud ? &hud->GetObject() : nullptr;
}

// The first or second walk to an open camp is under way.
bool AtExploreStepDoing() {
  QuestsManager* quests = CurrentQuests();
  if (!quests) return false;
  if (!quests->IsJudgeQuestTypeInProgress(Step::FirstExplore) &&
      !quests->IsJudgeQuestTypeInProgress(Step::SecondExplore))
    return false;
  const QuestsManager::QuestItemModel* current = quests->CurrentQuestItemModel();
  return current && current->CurrentQuestStatus() == Status::Doing;
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// RefreshView draws these two types as an open task at 0/1, whatever their status or count.
bool IsFakeClose(QuestType type) {
  return type == QuestType::FakeCloseToConsBuildTrigger || type == QuestType::FakeCloseToConsInfoTrigger;
}

}  // namespace

engine::ui::Button* TipIslandPresenter::GetRewardButton() const {
  return getRewardBtn.Get();
}

engine::ui::Button* TipIslandPresenter::FindTargetButton() const {
  return findTargetBtn.Get();
}

// The arrow stands in the world, outside the HUD: found once it is there.
ArrowGuiderPresenter* TipIslandPresenter::Arrow() const {
  if (!arrowGuiderPresenter) arrowGuiderPresenter = GetObject().GetWorld().FindFirst<ArrowGuiderPresenter>();
  return arrowGuiderPresenter.Get();
}

float TipIslandPresenter::Alpha() const {
  return canvasGroup ? canvasGroup->alpha : 0;
}

void TipIslandPresenter::OnCreate() {
  // The panel stays invisible until Show sets the alpha to 1.
  if (canvasGroup) canvasGroup->alpha = 0;
  // A key never saved reads as 0 and so counts as the first time.
  isFirstTimeClickGetRewardBtn = PlayerPrefs::GetInt(FingerPresenter::kClickGetRewardBtnFirstTimeKey, 0) != 1;
  if (getRewardBtn) getRewardBtn->AddListener([this] { OnGetRewardClicked(); });
  if (findTargetBtn) findTargetBtn->AddListener([this] { OnFindTargetClicked(); });
  BuildShowAni();
  if (QuestsManager* quests = CurrentQuests())
    quests->QuestItemModelStatusChanged.Subscribe(
        *this, [this](QuestItemModel* quest) { OnQuestItemModelStatusChanged(quest); });
}

void TipIslandPresenter::OnStart() {
  // The fingers of the claim view and of the panel point here.
  if (FingerPresenter* fingers = Fingers()) {
    // FingerPresenter keeps these functions and may outlive the panel, so they hold a handle
    // instead of `this` and return null once the panel is gone.
    engine::Handle<TipIslandPresenter> self(this);
    auto completeSpot = [self]() -> engine::Object* {
      // While the claim view is hidden the null makes the finger fade out and wait.
      if (!self || !self->completeViewObj || !self->completeViewObj->ActiveInHierarchy()) return nullptr;
      return self->getRewardBtn ? &self->getRewardBtn->GetObject() : self->completeViewObj.Get();
    };
    fingers->SetSpot(GuideType::ClickGetRewardBtn, completeSpot);
    fingers->SetSpot(GuideType::ClickTipIsland, [self]() -> engine::Object* {
      return self && self->taskIconBg ? self->taskIconBg.Get() : nullptr;
    });
  }
  // A quest that was already current before OnCreate subscribed is picked up here, without waiting
  // for its next status change.
  if (QuestsManager* quests = CurrentQuests()) OnQuestItemModelStatusChanged(quests->CurrentQuestItemModel());
}

void TipIslandPresenter::OnDestroy() {
  showAni.Kill();
  fillAni_.Kill();
}

bool TipIslandPresenter::LeadsWithArrow(const QuestItemModel& quest) const {
  return quest.MetaModel && quest.MetaModel->LeadGuideType == QuestMetaModel::GuideType::Arrow;
}

// Without a target the arrow is left as it is; for a quest in progress the next OnUpdate hides it.
void TipIslandPresenter::ShowArrowAt(const QuestItemModel& quest) {
  ArrowGuiderPresenter* arrow = Arrow();
  if (!arrow) return;
  const auto [target, portal] = quest.LeadPosition();
  if (target) arrow->ShowArrow(target, portal);
}

void TipIslandPresenter::HideArrow() {
  if (ArrowGuiderPresenter* arrow = Arrow()) arrow->HideArrow();
}

// Three cases: null clears the panel, the quest already shown means that only its status moved,
// and another quest replaces the record and resets the flags kept per quest.
void TipIslandPresenter::OnQuestItemModelStatusChanged(QuestItemModel* q) {
  if (!q) {
    curQuestItemModel = nullptr;
    if (canvasGroup) canvasGroup->alpha = 0;
    HideArrow();
    return;
  }
  if (q == curQuestItemModel.get()) {
    RefreshView();
    const Status status = q->CurrentQuestStatus();
    if (status != Status::Doing) HideArrow();
    // sendTracker limits the report to one per quest, however many status events follow; a change
    // of quest lowers it.
    if (!sendTracker && status == Status::FinishedAndNeedObtainReward) {
      sendTracker = true;
      Tracker::Send("tip_island", "reward", "show", std::nullopt, GameHelper::CurrentProgressDict());
    }
  } else {
    sendTracker = false;
    // The first quest, or a missing row on either side, counts as a new group.
    const bool newGroup = !curQuestItemModel || !curQuestItemModel->MetaModel || !q->MetaModel ||
                          curQuestItemModel->MetaModel->QuestGroupStr != q->MetaModel->QuestGroupStr;
    // Shared ownership keeps the record alive even if the quest manager drops it, so the pointer
    // comparisons here and in OnUpdate cannot meet a reused address. The record must already be
    // owned by a shared_ptr.
    curQuestItemModel = q->shared_from_this();
    // Left true by the quest before, this would make RefreshView skip the fill and the claim view
    // of the new one.
    isShowingProgressAni = false;
    const bool display =
        q->MetaModel && q->MetaModel->UITipIslandType == QuestMetaModel::TipIslandType::Display;
    const bool doing = q->CurrentQuestStatus() == Status::Doing;
    // A new group plays the opening animation. A quest that follows in the same group is shown
    // without it, and only while it is in progress.
    if (newGroup) {
      if (display) Show(true);
      if (!LeadsWithArrow(*q) || !doing)
        HideArrow();
      else
        ShowArrowAt(*q);
    } else {
      if (display && doing) Show(false);
      if (!LeadsWithArrow(*q))
        HideArrow();
      else
        ShowArrowAt(*q);
    }
  }
  // This can run on many events for one quest; AddFingerGuide ignores a type that already has its
  // finger.
  if (AtExploreStepDoing())
    if (FingerPresenter* fingers = Fingers()) fingers->AddFingerGuide(GuideType::ClickTipIsland, MainHud());
}

void TipIslandPresenter::OnUpdate(float /*dt*/) {
  if (!curQuestItemModel) return;
  // A record popped without a status event is never read again.
  if (QuestsManager* quests = CurrentQuests();
      quests && quests->CurrentQuestItemModel() != curQuestItemModel.get()) {
    OnQuestItemModelStatusChanged(quests->CurrentQuestItemModel());
    // The call above may have cleared the quest, which the lines below dereference.
    if (!curQuestItemModel) return;
  }
  // Drawing on every update lets a changed count show without a status event.
  RefreshView();
  if (LeadsWithArrow(*curQuestItemModel) && curQuestItemModel->CurrentQuestStatus() == Status::Doing) {
    // Asked anew on every update, so the arrow keeps up with a target that moves and a portal that
    // comes or goes.
    const auto [target, portal] = curQuestItemModel->LeadPosition();
    if (!target)
      HideArrow();
    else if (ArrowGuiderPresenter* arrow = Arrow())
      arrow->ShowArrow(target, portal);
  }
}

void TipIslandPresenter::Show(bool playAni) {
  RefreshView();
  if (playAni) {
    // Done before the alpha rises, so the end state of the last run is not seen, whenever the
    // sequence gets to its own reset at time 0.
    ResetState();
    showAni.Restart();
  }
  if (canvasGroup) canvasGroup->alpha = 1;
}

void TipIslandPresenter::SetIcon(const QuestItemModel& quest) {
  if (!taskIcon || !quest.MetaModel) return;
  // A name without a sprite leaves the previous icon in place.
  if (auto sprite = SpriteManager::Instance().GetFunctionIcons(quest.MetaModel->IconStr))
    taskIcon->SetSprite(sprite);
}

// Runs on every update while there is a quest, so it has to bear repetition. The order of the
// cases matters: fake-close types ignore the status, rows without a panel come next, then the
// finished state, and ordinary progress is what remains.
void TipIslandPresenter::RefreshView() {
  QuestItemModel* quest = curQuestItemModel.get();
  if (!quest || !quest->MetaModel) return;
  const QuestMetaModel& row = *quest->MetaModel;
  auto describe = [&] {
    if (descriptionText) descriptionText->SetText(I18N::Text(row.DescKey));
    SetIcon(*quest);
  };
  if (IsFakeClose(row.QuestType)) {
    SetShown(taskViewObj, true);
    SetShown(completeViewObj, false);
    describe();
    if (taskProgressText) taskProgressText->SetText("0/1");
    if (taskProcessBar) taskProcessBar->fillAmount = 0;
    return;
  }
  if (row.UITipIslandType == QuestMetaModel::TipIslandType::None) {
    SetShown(taskViewObj, false);
    return;
  }
  const int n = quest->CurrentFinishCount();
  const int m = quest->QuestFinishParam();
  if (quest->CurrentQuestStatus() == Status::FinishedAndNeedObtainReward) {
    // The flag stays up after the fill ends, so later updates leave the claim view alone. It falls
    // when another quest arrives or the reward button is clicked.
    if (isShowingProgressAni) return;
    isShowingProgressAni = true;
    if (taskProgressText) taskProgressText->SetText(fmt::format("{0}/{1}", n, m));
    if (!taskProcessBar) return;
    // The claim view replaces the task view only when the bar is full. The callback uses `this`,
    // so the tween is bound to the panel and also killed in OnDestroy.
    fillAni_ = engine::ui::FillTo(*taskProcessBar, 1.f, 0.3s).Unscaled().BoundTo(*this).OnComplete([this] {
      SetShown(taskViewObj, false);
      SetShown(completeViewObj, true);
      if (isFirstTimeClickGetRewardBtn)
        if (FingerPresenter* fingers = Fingers())
          fingers->AddFingerGuide(GuideType::ClickGetRewardBtn, MainHud());
    });
    return;
  }
  SetShown(taskViewObj, true);
  SetShown(completeViewObj, false);
  describe();
  if (taskProgressText) taskProgressText->SetText(fmt::format("{0}/{1}", n, m));
  // Without the casts 3 of 4 would divide to 0 instead of 0.75; a goal of 0 gives an empty bar
  // instead of a division by zero.
  if (taskProcessBar)
    taskProcessBar->fillAmount = m > 0 ? static_cast<float>(n) / static_cast<float>(m) : 0.f;
}

void TipIslandPresenter::OnGetRewardClicked() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::RewardTipIsland);
  VibrateHelper::WeakVibrate();
  // If the quest is still finished after the click, the next RefreshView goes through the fill
  // again.
  isShowingProgressAni = false;
  if (curQuestItemModel) {
    Tracker::Send("tip_island", "reward", "clicked", std::nullopt, GameHelper::CurrentProgressDict());
    // Coins and id are copied before QuestModelRewarded, because a status event raised during that
    // call would switch curQuestItemModel to another quest.
    const int coins = curQuestItemModel->MetaModel ? curQuestItemModel->MetaModel->RewardCoin : 0;
    const std::string questID = curQuestItemModel->QuestID;
    QuestsManager* quests = CurrentQuests();
    GameCenter* root = GameCenter::Instance();
    PlayerPresenter* player = CurrentPlayer();
    if (quests && quests->QuestModelRewarded(questID) && player) {
      // The callback may run after this method has returned, so it takes the coin count by value
      // and the player as a handle that it tests before use.
      engine::Handle<PlayerPresenter> target(player);
      root->GetLootsManager().CreateLootAndCollect(
          GoodsType::Coin, player->GetObject().Position(), coins, kMaxCoinPickups, &player->GetObject(),
          [target, coins] {
            Containers* containers = Containers::Instance();
            TipContainer* tips = containers ? containers->GetTipContainer() : nullptr;
            if (tips && target)
              tips->ShowNumberTipWithIcon(GoodsType::Coin, target->GetObject().Position(), coins, true);
          });
    }
  }
  // FingerPresenter reads this key on its next tick and withdraws the claim finger; the member
  // stops RefreshView from adding it again.
  PlayerPrefs::SetInt(FingerPresenter::kClickGetRewardBtnFirstTimeKey, 1);
  isFirstTimeClickGetRewardBtn = false;
}

void TipIslandPresenter::OnFindTargetClicked() {
  GameHelper::PlayClickSoundAndVibration();
  QuestsManager* quests = CurrentQuests();
  if (!quests || !quests->CurrentQuestItemModel()) return;
  // The tap is what the finger asked for, so it goes at once. A later status event during the same
  // step brings it back.
  if (AtExploreStepDoing())
    if (FingerPresenter* fingers = Fingers()) fingers->RemoveFingerGuide(GuideType::ClickTipIsland);
  ArrowGuiderPresenter* arrow = Arrow();
  if (!curQuestItemModel || !LeadsWithArrow(*curQuestItemModel) || !arrow) return;
  const auto [target, portal] = curQuestItemModel->LeadPosition();
  if (!target) return;
  // The marker goes where the target is, also when the arrow is hidden at the moment.
  arrow->ShowArrow(target, portal);
  // The camera goes to the target's own marker for one second, even when the arrow leads to a
  // portal first.
  CameraHelper::ChangeFollowTarget(arrow->TargetMarker());
  engine::After(1s).BoundTo(*this).Do([] { CameraHelper::ResetCamera(); });
}

// The pose from which the tweens of BuildShowAni start. Whatever a tween there changes has to be
// put back here, or the next run would begin with that part in its end state.
void TipIslandPresenter::ResetState() {
  SetShown(compassBlueObj, true);
  if (compassYellowTrans) {
    compassYellowTrans->GetObject().SetLocalScale(engine::Vec3(1));
    compassYellowTrans->anchoredPosition = {0, 0};
    compassYellowTrans->GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
  if (compassYellowIconTrans) compassYellowIconTrans->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  if (taskIcon) taskIcon->GetObject().SetActive(false);
  if (taskIconBg) taskIconBg->SetLocalScale(engine::Vec3(0));
  if (taskBgRectRectTrans) taskBgRectRectTrans->sizeDelta = {109, 109};
  if (taskProgressBgTrans) taskProgressBgTrans->SetLocalScale({0, 1, 1});
  if (detailCanvasGroup) detailCanvasGroup->alpha = 0;
  if (detailRectTrans) detailRectTrans->anchoredPosition = {45, -40};
  if (taskBgRect) taskBgRect->pixelsPerUnitMultiplier = 1;
}

// Lays the opening out on one timeline counted in units of ptf, which is read once here, so a
// later change to it has no effect on the built sequence. The last tween ends at 11.5 + 2.33 =
// 13.83 units. Parts that are not set are left out.
void TipIslandPresenter::BuildShowAni() {
  const double u = ptf;
  auto at = [u](double units) { return engine::Duration(units * u); };
  engine::TweenSequence seq = engine::Sequence();
  seq.InsertCallback(0, [this] { ResetState(); });
  seq.InsertCallback(at(6), [this] { SetShown(compassBlueObj, false); });
  if (compassYellowTrans) {
    engine::ui::RectTransform& yellow = *compassYellowTrans;
    seq.Insert(at(7), engine::ScaleTo(yellow.GetObject(), 0.44f, at(3)).SetEase(engine::Ease::Linear));
    seq.Insert(at(7), engine::ui::AnchorMoveTo(yellow, {-158, 43}, at(3)).SetEase(engine::Ease::Linear));
  }
  // A full turn ends in the pose it began with, so the mode has to ask for the whole circle; the
  // shortest way would be no turn at all.
  if (compassYellowIconTrans)
    seq.Insert(at(7), engine::LocalRotateTo(*compassYellowIconTrans, {0, 0, 360}, at(5.5),
                                            engine::RotateMode::Beyond360)
                          .SetEase(engine::Ease::Linear));
  if (taskBgRectRectTrans && taskBgRect) {
    // The setter runs on later frames, so it holds handles and tests each one, as either part may
    // be gone by then.
    engine::Handle<engine::ui::RectTransform> rect = taskBgRectRectTrans;
    engine::Handle<engine::ui::Image> image = taskBgRect;
    // The getter returns 0 at every start, so t runs from 0 to 1 on each replay. Halfway, the
    // width is 109 + 221 * 0.5 = 219.5 and the multiplier 1.45.
    seq.Insert(at(7), engine::To([] { return 0.f; },
                                 [rect, image](float t) {
                                   if (rect) rect->sizeDelta = {109 + (330 - 109) * t, 109};
                                   if (image) image->pixelsPerUnitMultiplier = 1 + 0.9f * t;
                                 },
                                 1.f, at(3))
                          .SetEase(engine::Ease::Linear));
  }
  if (taskProgressBgTrans) seq.Insert(at(10), engine::ScaleTo(*taskProgressBgTrans, {1, 1, 1}, at(1.67)));
  if (detailCanvasGroup) seq.Insert(at(10), engine::ui::FadeTo(*detailCanvasGroup, 1, at(1.67)));
  if (detailRectTrans) seq.Insert(at(10), engine::ui::AnchorMoveTo(*detailRectTrans, {45, -20}, at(1.67)));
  if (taskIconBg)
    seq.Insert(at(11.5), engine::ScaleTo(*taskIconBg, 1.f, at(2.33)).SetEase(engine::Ease::Linear));
  // The icon appears as its spin ends, at 7 + 5.5 = 12.5, while the background behind it is still
  // growing: 1 of its 2.33 units has passed, about 0.43 of full size.
  seq.InsertCallback(at(12.5), [this] {
    if (taskIcon) taskIcon->GetObject().SetActive(true);
  });
  // Without auto-kill the finished sequence remains for the next Restart, and the pause keeps it
  // from playing before Show asks for it.
  showAni = seq.Unscaled().SetAutoKill(false).BoundTo(*this);
  showAni.Pause();
}
