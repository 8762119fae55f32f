/*
 * Runs one dig from the step onto the trigger to the reward. PlayerStartExcavate has the player
 * kneel, a timer then opens the ExcavateDialog, and its taps come back through OnExcavate. The dig
 * ends in one of three ways: Finish, the abandon callback or OnPlayerDeath. Each of them clears
 * digging_ and calls ResetRelicState, because the same object can be dug again or be handed by
 * RelicManager to another site through Init.
 */
#include "progression/relic/RelicPresenter.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/relic/ExcavateDialog.h"
#include "progression/relic/RelicManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(RelicPresenter);

void RelicPresenter::Init(GoodsType debrisType, std::string id) {
  curDebrisType = debrisType;
  curId = std::move(id);
  if (!debrisParent) return;
  const std::vector<engine::Object*> children = debrisParent->Children();
  // A pooled relic may still hold the piece of its former site. The list is a copy, so destroying
  // children does not disturb the walk.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
  debrisParent->SetActive(false);
  if (moundObj) moundObj->SetActive(true);
  if (!GameCenter::IsNotNull()) return;
  LootPresenter* loot = GameCenter::Instance()->GetLootsManager().CreateSingleLootNoRotate(
      engine::Vec3(0), debrisType, 0, false);
  lootPresenter = loot;
  if (!loot) return;
  engine::Object& shown = loot->GetObject();
  // The piece is hung under the hidden debris parent, so it stays out of sight until OpenDialog
  // shows that parent. The local pose is set afterwards, relative to the new parent.
  shown.SetParent(debrisParent.Get(), false);
  shown.SetLocalPosition(engine::Vec3(0));
  shown.SetLocalRotation(loot->Rotation);
  shown.SetLocalScale(engine::Vec3(1));
  loot->SetOutline(false);
}

void RelicPresenter::OnCreate() {
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::PlayerDeath,
                                                  [this] { OnPlayerDeath(); });
}

void RelicPresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::PlayerDeath);
}

void RelicPresenter::OnPlayerDeath() {
  // Every relic hears of the death, but only the one being dug has something to undo.
  if (!digging_) return;
  digging_ = false;
  timer.Cancel();
  if (excavateEffect) excavateEffect->Stop();
  if (PlayerPresenter* player = CurrentPlayer()) player->CancelDig();
  // Dismissing directly does not go through the close button, so the abandon callback is not run
  // and the state is reset here instead.
  if (ExcavateDialog* open = dialog.Get()) open->Dismiss();
  dialog = nullptr;
  ResetRelicState();
}

void RelicPresenter::OnTriggerEnter(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER)) PlayerStartExcavate();
}

void RelicPresenter::PlayerStartExcavate() {
  if (excavateEffect) excavateEffect->Play();
  PlayerPresenter* player = CurrentPlayer();
  // A refused dig keeps whatever dig is already under way: its timer still brings the dialog.
  if (!player || !player->StartDig(GetObject())) return;
  // An accepted dig replaces any kneel timer still running, so a single dialog opens.
  timer.Cancel();
  digging_ = true;
  Tracker::Send(Tracker::Category::RELIC, "dig", "start");
  timer = engine::After(kKneelSeconds).BoundTo(GetObject()).Do([this] { OpenDialog(); });
}

void RelicPresenter::OpenDialog() {
  if (moundObj) moundObj->SetActive(false);
  if (stoneTrans) {
    stoneTrans->SetActive(true);
    engine::Vec3 raised = stoneTrans->LocalPosition();
    // Only the height changes; ResetRelicState later brings it back to kStonesRestHeight.
    raised.y = kStonesRaisedHeight;
    engine::LocalMoveTo(*stoneTrans, raised, 0.2);
  }
  if (debrisParent) debrisParent->SetActive(true);
  // Turned to the kneeling player, so the close view looks past the stones at the digger.
  if (PlayerPresenter* player = CurrentPlayer()) {
    const engine::Vec3 toPlayer = player->GetObject().Position() - GetObject().Position();
    // A player exactly above the centre gives no direction, so the old rotation stays. Otherwise
    // the yaw comes from the flat offset: a player at x 1, z 0 gives 90 degrees.
    if (toPlayer.x != 0 || toPlayer.z != 0)
      GetObject().SetRotation(engine::Euler(0, glm::degrees(std::atan2(toPlayer.x, toPlayer.z)), 0));
  }
  CameraHelper::ChangeToRelicView(&GetObject());
  if (excavateEffect) excavateEffect->Stop();
  ExcavateDialog* shown = DialogManager::GetDialog<ExcavateDialog>();
  dialog = shown;
  if (!shown) return;
  shown
      ->Init(
          curDebrisType, [this](int step) { OnExcavate(step); },
          [this] {
            // Giving up leaves the site undug: it gets its mound back and can be stepped on again,
            // as nothing is reported to RelicManager.
            digging_ = false;
            ResetRelicState();
            if (PlayerPresenter* player = CurrentPlayer()) player->EndDig();
          })
      .Show();
}

void RelicPresenter::OnExcavate(int step) {
  // The dialog sends step 6 once the lock after the fifth tap is over, and that is the finish.
  if (step > ExcavateDialog::NEED_CLICK_TIMES) {
    Finish();
    return;
  }
  // Steps start at 1 and index the group table from 0, so a lower step would read before its
  // start. Step 4 reads entry 3 and hides group 5.
  if (step < 1) return;
  if (excavateAnimator) excavateAnimator->Play(fmt::format("excavate{}", step), 0, 0);
  SetStoneGroupShown(kStoneGroupOfStep[step - 1], false);
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CollectStone);
}

void RelicPresenter::SetStoneGroupShown(int group, bool shown) {
  if (!stoneTrans) return;
  const std::string prefix = fmt::format("shuishi_{}", group);
  // Groups exist only in the names of the children: group 2 is every child whose name starts with
  // "shuishi_2".
  for (engine::Object* stone : stoneTrans->Children())
    if (stone->Name().starts_with(prefix)) stone->SetActive(shown);
}

void RelicPresenter::Finish() {
  // Cleared first, so a death reported from here on finds no dig to cancel and leaves the finished
  // one alone.
  digging_ = false;
  Tracker::Send(Tracker::Category::RELIC, "dig", "done");
  if (PlayerPresenter* player = CurrentPlayer()) player->EndDig();
  if (RelicManager* manager = RelicManager::Instance()) manager->OnRelicOpened(curId);
  GameCenter* root = GameCenter::Existing();
  if (LootPresenter* loot = lootPresenter.Get()) {
    // Init took the outline off for the buried piece; it is put back before the loot returns to
    // its manager.
    loot->SetOutline(true);
    if (stoneTrans) stoneTrans->SetActive(false);
    if (root) root->GetLootsManager().ReturnLoot(*loot);
  }
  lootPresenter = nullptr;

  engine::Handle<engine::Object> lookAt;
  // The package receives the family's goods, not the numbered piece: 432 adds one
  // MovementSpeedSculptureDebris. A type without a family adds nothing, yet the info dialog below
  // still shows it.
  if (const auto family = RelicManager::FamilyOf(curDebrisType); family && root) {
    root->GetPackageManager().AddGoods(family->goods, 1);
    ConstructionManager& constructions = root->GetConstructionManager();
    // The camera target is set only when this call succeeds, so other finds leave lookAt empty and
    // the camera where it is.
    if (constructions.TryChangeDisplayEnable(family->sculptureID))
      if (Construction* sculpture = constructions.GetConstructionPresenter(family->sculptureID))
        lookAt = sculpture->BuildTriggerTransform();
  }

  // The site disappears at once, but its object stays in RelicManager's map until OnExitView
  // returns it to the pool. The reset readies it for that next use.
  GetObject().SetActive(false);
  ResetRelicState();
  if (ExcavateDialog* open = dialog.Get()) open->Dismiss();
  dialog = nullptr;

  SpecialLootInfoDialog* found = DialogManager::GetDialog<SpecialLootInfoDialog>();
  if (!found) return;
  found
      ->Init(curDebrisType,
             [this, lookAt] {
               // The handle is tested when the callback runs, as the sculpture may have been
               // destroyed while the dialog was open. With a target, the camera visits it for
               // kCameraBackSeconds and then resets.
               if (!lookAt) return;
               CameraHelper::ChangeFollowTarget(lookAt.Get());
               engine::After(kCameraBackSeconds).BoundTo(GetObject()).Do([] { CameraHelper::ResetCamera(); });
             })
      .Show();
}

void RelicPresenter::ResetRelicState() {
  if (moundObj) moundObj->SetActive(true);
  if (debrisParent) debrisParent->SetActive(false);
  if (excavateAnimator) excavateAnimator->Play("Empty", 0, 0);
  if (!stoneTrans) return;
  stoneTrans->SetActive(true);
  // A raise still under way would go on pulling the stones up to kStonesRaisedHeight, so it is
  // killed before the rest height is set.
  engine::KillTweensOf(*stoneTrans);
  engine::Vec3 rest = stoneTrans->LocalPosition();
  rest.y = kStonesRestHeight;
  stoneTrans->SetLocalPosition(rest);
  // Brings back the groups that taps have hidden, or the next dig would start with stones missing.
  for (engine::Object* stone : stoneTrans->Children()) stone->SetActive(true);
}
