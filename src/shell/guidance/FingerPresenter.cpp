/*
 * Lends pooled finger objects to guide types and checks them on a repeating timer. AddFingerGuide
 * enters a finger in curGuideDict; Tick then either withdraws it by its type's rule or moves it to
 * the widget that the type's registered spot returns, and RemoveFingerGuide hands it back to the
 * pool. The rules read quest, player and saved state afresh on each tick, so a finger leaves
 * without being told that its step is over.
 */
#include "shell/guidance/FingerPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PlayerPrefs.h"
#include "progression/quest/CurrentQuests.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/WeakTipDialog.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(FingerPresenter);

using namespace std::chrono_literals;
using Step = QuestsManager::NeedJudgeQuestFinishType;
using Status = QuestsManager::QuestItemModel::QuestStatus;

namespace {

// Empty without a quest manager or a current quest. An empty optional differs from every status,
// so a `!=` test on the result is then true.
std::optional<Status> CurrentStatus() {
  QuestsManager* quests = CurrentQuests();
  const QuestsManager::QuestItemModel* quest = quests ? quests->CurrentQuestItemModel() : nullptr;
  if (!quest) return std::nullopt;
  return quest->CurrentQuestStatus();
}

// At the main-line step and the current quest is not waiting for its claim.
bool AtStep(Step step) {
  QuestsManager* quests = CurrentQuests();
  return quests && quests->IsJudgeQuestTypeInProgress(step) &&
         CurrentStatus() != Status::FinishedAndNeedObtainReward;
}

const PlayerModel* Player() {
  PlayerPresenter* player = CurrentPlayer();
  return player ? player->Model() : nullptr;
}

// False also with no player or another career, so a caller that must tell these cases apart checks
// the player itself. A warrior with no weapon at all counts as lacking the spear.
bool WarriorWithoutSpear() {
  const PlayerModel* player = Player();
  if (!player || player->CareerType() != GameConstant::CareerType::Warrior) return false;
  return !player->WeaponLevelModel() || player->WeaponLevelModel()->ID != "Spear";
}

bool SpearUnlocked() {
  GameCenter* root = GameCenter::Instance();
  if (!root) return false;
  for (const WeaponLevelModel* weapon :
       root->GetConstructionManager().AvailableWeaponLevelModels(GameConstant::CareerType::Warrior))
    if (weapon && weapon->ID == "Spear") return true;
  return false;
}

// What a finger points at can be seen: shown, and not faded out by its groups.
bool CanBeSeen(const engine::Object& spot) {
  return spot.ActiveInHierarchy() && engine::ui::GroupState::Of(spot).alpha > 0.02f;
}

// Looks at the ancestors at any depth, so a finger nested deep inside a dialog counts too.
bool InDialog(const engine::Object& object) {
  const engine::Object& dialogs = DialogManager::DialogParent();
  for (const engine::Object* up = object.Parent(); up; up = up->Parent())
    if (up == &dialogs) return true;
  return false;
}

// A dialog the player is busy with is open; a passing notice does not count.
bool DialogOnTop() {
  for (const std::string& name : DialogManager::ShowingDialogNames())
    if (name != DialogManager::NameOf<WeakTipDialog>()) return true;
  return false;
}

}  // namespace

void FingerPresenter::OnCreate() {
  if (GameCenter* root = GameCenter::Instance()) root->GetUIManager().SetFingerPresenter(this);
  engine::Every(0.1s).BoundTo(*this).Do([this] { Tick(); });
}

void FingerPresenter::OnDestroy() {
  // Clears the registration only while it still names this presenter, so one registered since then
  // is kept.
  if (GameCenter* root = GameCenter::Existing(); root && root->GetUIManager().GetFingerPresenter() == this)
    root->GetUIManager().SetFingerPresenter(nullptr);
}

void FingerPresenter::SetSpot(GuideType guideType, Spot spot) {
  spots_[guideType] = std::move(spot);
}

engine::Object* FingerPresenter::FingerOf(GuideType guideType) const {
  const auto found = curGuideDict.find(guideType);
  return found == curGuideDict.end() ? nullptr : found->second.Get();
}

// A second call for a type already entered does nothing, even with another parent. Without a
// template the type is entered with an empty handle and counts as present until it is removed.
void FingerPresenter::AddFingerGuide(GuideType guideType, engine::Object* parent) {
  if (IsExitFinger(guideType)) return;
  engine::Object* finger = GetFinger();
  curGuideDict[guideType] = engine::Handle<engine::Object>(finger);
  if (!finger) return;
  finger->SetActive(true);
  finger->SetParent(parent, false);
  // ReturnFinger leaves the scale, rotation and alpha of the last use, so all three are set again
  // here.
  finger->SetLocalScale(engine::Vec3(0.5f));
  finger->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  ShowIf(*finger, true);
}

void FingerPresenter::RemoveFingerGuide(GuideType guideType) {
  const auto found = curGuideDict.find(guideType);
  if (found == curGuideDict.end()) return;
  ReturnFinger(found->second.Get());
  curGuideDict.erase(found);
}

// A pooled handle may have lost its object; such entries are dropped until a live finger turns up.
// A new one is made only when the pool runs out.
engine::Object* FingerPresenter::GetFinger() {
  while (!pool.empty()) {
    engine::Object* idle = pool.front().Get();
    pool.pop_front();
    if (idle) return idle;
  }
  if (fingerObj.empty()) return nullptr;
  return &Ctx().GetAssets().Instantiate(fingerObj, &GetObject());
}

void FingerPresenter::ReturnFinger(engine::Object* finger) {
  if (!finger) return;
  finger->SetActive(false);
  // Parked under this object, an idle finger no longer depends on the widget or dialog it was
  // shown in.
  finger->SetParent(&GetObject(), false);
  pool.emplace_back(finger);
}

bool FingerPresenter::NeedsWithdrawal(GuideType guideType) const {
  switch (guideType) {
    case GuideType::ClickGetRewardBtn:
      // TipIslandPresenter saves 1 under this key when the reward button is clicked.
      return PlayerPrefs::GetInt(kClickGetRewardBtnFirstTimeKey, 0) == 1;
    case GuideType::ChangeWeapon: {
      const PlayerModel* player = Player();
      // With no player yet the finger stays; WarriorWithoutSpear is false in that case too and
      // alone would withdraw it.
      return player && !WarriorWithoutSpear();
    }
    case GuideType::WeaponUpgrade:
      return !AtStep(Step::TryUpgradeSwordFirstTime);
    case GuideType::StatueUpgradeInMainTask:
      return !AtStep(Step::UpgradeStatueFirstTime);
    case GuideType::StatueUpgrade:
      // No rule ends this one; it stays until RemoveFingerGuide is called for it.
      return false;
    case GuideType::CareerHouseUpgrade:
      return !AtStep(Step::StatueTriggerEnable);
    case GuideType::ClickTipIsland:
      // Also true when there is no current quest.
      return CurrentStatus() != Status::Doing;
  }
  return false;
}

void FingerPresenter::PlaceAt(engine::Object& finger, GuideType guideType) {
  if (guideType == GuideType::ChangeWeapon && !(SpearUnlocked() && WarriorWithoutSpear())) return;
  if (guideType == GuideType::ClickTipIsland) {
    GameCenter* root = GameCenter::Instance();
    // The finger may have been added with a null parent before the HUD was registered, so its
    // parent is settled here on a later tick.
    if (MainUIPresenter* hud = root ? root->GetUIManager().GetMainUIPresenter() : nullptr)
      if (finger.Parent() != &hud->GetObject()) finger.SetParent(&hud->GetObject(), false);
  }
  const auto spot = spots_.find(guideType);
  engine::Object* at = spot == spots_.end() || !spot->second ? nullptr : spot->second();
  // No spot set, an empty function and a spot returning null all end here: the finger turns
  // invisible but keeps its entry, and the next tick tries again.
  if (!at) {
    ShowIf(finger, false);
    return;
  }
  if (guideType == GuideType::ChangeWeapon) finger.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  const auto* rect = at->Get<engine::ui::RectTransform>();
  // A UI widget is pointed at by the centre of its rectangle, whatever its pivot, and any other
  // object by its position.
  finger.SetPosition(rect ? engine::Vec3(rect->WorldRect().Center(), at->Position().z) : at->Position());
  // A finger never points at nothing: it waits while its widget is hidden (the quest panel behind
  // a challenge's progress line), and one on the play screen waits while a dialog is open.
  ShowIf(finger, CanBeSeen(*at) && (InDialog(finger) || !DialogOnTop()));
}

// Works through alpha and leaves the object active, so hiding does not disable the finger's
// components. The group added here lets clicks pass through to the widget underneath.
void FingerPresenter::ShowIf(engine::Object& finger, bool shown) {
  engine::ui::CanvasGroup* group = finger.Get<engine::ui::CanvasGroup>();
  if (!group) {
    group = &finger.Add<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
  }
  group->alpha = shown ? 1.f : 0.f;
}

void FingerPresenter::Tick() {
  if (curGuideDict.empty()) return;
  for (auto& [guideType, finger] : curGuideDict) {
    if (NeedsWithdrawal(guideType))
      needRemoveList.push_back(guideType);
    else if (finger)
      PlaceAt(*finger, guideType);
  }
  // Removal erases from curGuideDict, which would invalidate the iterator of the loop above, so
  // the types are collected first.
  for (GuideType guideType : needRemoveList) RemoveFingerGuide(guideType);
  needRemoveList.clear();
}
