// What a quest does to the world as it starts and as it ends.
#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/OpenCampManager.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "progression/arena/ArenaTransitionDialog.h"
#include "progression/quest/QuestConstructionEffects.h"
#include "progression/quest/QuestsManager.h"
#include "services/analytics/Tracker.h"
#include "services/config/AppConfigManager.h"
#include "services/rating/ScoringDialog.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/LootsManager.h"

using Item = QuestsManager::QuestItemModel;
using Keys = QuestsManager::Keys;

namespace {

// The analytics service's own name for a finished tutorial.
constexpr const char* kTutorialCompleteEvent = "tutorial_complete";
// The closed camp of the prologue's fight.
constexpr const char* kTutorialCamp = "Camp_1_2";

ConstructionBuildingSoCenter& ConstructionData() {
  return SOCenter::Writable().ConstructionBuildingSoCenter();
}

ConstructionItemModel* FindConstruction(const std::string& id) {
  return ConstructionData().ConstructionItemModelDict.Find(id);
}

void Reveal(const char* id) {
  if (GameCenter* root = GameCenter::Existing()) root->GetConstructionManager().TryChangeDisplayEnable(id);
}

void Enable(const char* id) {
  if (GameCenter* root = GameCenter::Existing())
    root->GetConstructionManager().TryChangeInteractionEnable(id);
}

// Works on the stored record alone, so the warehouse need not stand in the scene; an ID without a
// record is passed over.
void Invite(const char* id) {
  if (WarehouseStorageModel* record = ConstructionData().WarehouseStorageDict.Find(id))
    record->TryChangeBuildStatus(WarehouseStorageModel::BuildingStatus::WaitingForInvite);
}

// Calls up the warehouse's worker when the warehouse stands in the scene.
void Wake(const char* id) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  // The cast gives null both for an absent presenter and for a construction of another kind, so
  // neither is woken.
  if (auto* warehouse =
          dynamic_cast<WareHousePresenter*>(root->GetConstructionManager().GetConstructionPresenter(id)))
    warehouse->GenNPC();
}

// Touches a construction only while its status is NotDisplayed; an unknown ID or any other status
// is left as it is.
void RevealIfHidden(const std::string& id) {
  const ConstructionItemModel* model = FindConstruction(id);
  if (model && model->CurrentConsStatus() == ConstructionItemModel::ConsStatus::NotDisplayed)
    Reveal(id.c_str());
}

// CurrentFinishCount reads these stored values back as progress, so writing 1 here is what marks
// such a step as done.
void SetStep(const std::string& key) {
  GameHelper::SetPlayerPrefForInt(key, 1);
}

// The Firebase sender takes a function, and that function holds its own copy of the name, so it
// stays valid even if it is called after this one returns.
void SendMissionComplete(const std::string& questId) {
  const std::string name = "mission_complete_" + questId;
  Tracker::SendAFOnce(name);
  Tracker::SendFacebookOnce(name);
  Tracker::SendFirebaseAnalyticsOnce([name] { return name; });
}

// A missing score key reads as 0 and counts as not yet scored, so the dialog can be shown again
// until some other value is stored.
void RatingPrompt() {
  if (AppConfigManager::Instance().SHMS()) return;
  if (GameHelper::GetPlayerPrefForInt(ScoringDialog::HasScoredKey, 0) != 0) return;
  if (ScoringDialog* dialog = DialogManager::GetDialog<ScoringDialog>()) dialog->Show();
}

void FinishPutQuests() {
  if (GameCenter* root = GameCenter::Existing()) root->GetQuestsManager().FinishPutResourceQuests();
}

// Where the nine tutorial logs lie, and how each is turned (x, y, z, w).
struct LogPlacement {
  engine::Vec3 position;
  float x, y, z, w;
};
// Each turn is a unit quaternion. The first log has y = sin(half angle) = -0.272, a turn of about
// -31.6 degrees around the vertical axis; the eighth is the only one that also tilts, through its
// x and z parts.
constexpr LogPlacement kWoodPickups[] = {
    {{-9.8f, 0, 7.8f}, 0, -0.2723818f, 0, 0.9621893f},
    {{-7.2f, 0, 5.2f}, 0, 0.3030449f, 0, 0.9529763f},
    {{-6.8f, 0, 8.2f}, 0, -0.2356598f, 0, 0.9718356f},
    {{-2, 0, 4.2f}, 0, -0.5913027f, 0, 0.8064498f},
    {{-0.4f, 0, 9.8f}, 0, -0.3111525f, 0, 0.9503601f},
    {{1.6f, 0, 4.4f}, 0, 0.2370992f, 0, 0.9714855f},
    {{3, 0, 8.8f}, 0, 0.2291798f, 0, 0.9733841f},
    {{-2.6f, 0, 7.2f}, -0.05071934f, 0.5708271f, 0.0353617f, 0.818739f},
    {{4.4f, 0, 6}, 0, -0.1889467f, 0, 0.9819874f},
};

}  // namespace

// Sets up the world for a quest that begins. The result holds the quests that TryAddStack returns
// for the three Try types, and is empty for the others.
std::vector<QuestsManager::QuestItemPtr> Item::Prepare(const std::shared_ptr<QuestItemModel>& self) {
  // A quest that is already finished gets no loot, camera move or enemies, so calling this for it
  // changes nothing.
  if (!MetaModel || IsFinished()) return {};
  const QuestMetaModel& row = *MetaModel;
  const std::string& param = row.QuestParam;
  PlayerPresenter* player = CurrentPlayer();
  switch (row.QuestType) {
    case QuestType::HeroRises:
      if (player) player->StandUp();
      break;
    case QuestType::PickUpWood:
      // The table stores w last while engine::Quat is given it first, so the parts are reordered
      // here; passing them in table order would turn the logs wrongly.
      if (GameCenter* root = GameCenter::Existing())
        for (const LogPlacement& log : kWoodPickups)
          root->GetLootsManager().CreateSingleLoot(log.position, engine::Quat(log.w, log.x, log.y, log.z),
                                                   GoodsType::Wood, 1);
      break;
    // The Try types return from inside the switch, so the check by quest ID below it is not
    // reached for them.
    case QuestType::TryBuildConstruction:
      RevealIfHidden(param);
      return TryAddStack(self);
    case QuestType::TryUpgradeConstruction:
    case QuestType::TryUpgradeWeapon:
      return TryAddStack(self);
    case QuestType::BuildConstruction:
      RevealIfHidden(param);
      break;
    case QuestType::ExploreOpenCamp:
    case QuestType::ClearOpenCamp:
      if (GameCenter* root = GameCenter::Existing())
        if (OpenCampModel* camp = root->GetOpenCampManager().GetModel(param)) camp->ForceCreateEnemies();
      break;
    case QuestType::CameraMove:
      // The quest stays unfinished until the callback writes its step, because CurrentFinishCount
      // reads the same key for CameraMove. The key is copied into the callback, since param is
      // only a reference into the quest's row.
      CameraHelper::CameraMoveFragment(param, [key = QuestsManager::KeysPreStr() + param] { SetStep(key); });
      break;
    case QuestType::ExploreSpecificPosition:
      if (param == Keys::SPECIFIC_POSITION_2_KEY) CameraHelper::CameraMoveFragment(param, [] {});
      break;
    case QuestType::UserFallDownFromBridge:
      // The screen wipe hides the move home.
      if (player)
        player->DropDown([] {
          DialogManager::GetDialog<ArenaTransitionDialog>()
              ->Init([] { QuestsManager::CoverFallFromBridge(); }, nullptr)
              ->Show();
        });
      break;
    // The record is moved to WaitingForInvite before CreatNpc is called. The quest counts as done
    // once that record's status reaches FollowPlayer or a later one.
    case QuestType::InviteVillager:
      Invite(param.c_str());
      if (GameCenter* root = GameCenter::Existing()) root->GetConstructionManager().CreatNpc(param);
      break;
    default:
      break;
  }
  // This goes by quest ID and not by type, so it comes on top of whatever the switch did for the
  // quest.
  if (QuestID == SpecialQuestIDKey::EARLY_ACCESS_GO_TO_FIGHT) {
    if (GameCenter* root = GameCenter::Existing()) root->GetCampManager().StartGenEnemyForCamp(kTutorialCamp);
    CameraHelper::ChangeFlowPos(true);
  }
  return {};
}

// Building a portal also opens WARP_PORTAL_0, so that both ends can be used. Quests of other types
// and constructions that are not a WrapPortal change nothing here.
void Item::OnFinishedAndNeedObtainReward() const {
  if (!MetaModel || MetaModel->QuestType != QuestType::BuildConstruction) return;
  const ConstructionItemModel* model = FindConstruction(MetaModel->QuestParam);
  if (!model || model->MetaModel.ConsType != ConsType::WrapPortal) return;
  Reveal(ConstructionManager::Keys::WARP_PORTAL_0);
  Enable(ConstructionManager::Keys::WARP_PORTAL_0);
  Enable(MetaModel->QuestParam.c_str());
}

namespace {

// The world changes a finished main quest makes; a replay after a table change invites where play
// wakes, and sends no tutorial events, door calls or rating prompts.
void RunQuestIdEffect(const std::string& id, bool replay) {
  using C = ConstructionManager::Keys;
  using Q = Item::SpecialQuestIDKey;
  // Applies in play and in a replay alike. All listed constructions are revealed before the first
  // is enabled; an ID without an entry gives null and skips both lists.
  if (const QuestConstructionEffects* opened = QuestConstructionEffects::Of(id)) {
    for (const char* construction : opened->revealed) Reveal(construction);
    for (const char* construction : opened->enabled) Enable(construction);
  }
  if (id == Q::EARLY_ACCESS_GO_TO_FIGHT) {
    if (!replay) Tracker::SendAFOnce("finish_first_tutorial");
  } else if (id == Q::EARLY_ACCESS_FALL_DOWN_FROM_BRIDGE) {
    // The tutorial camp shuts behind the hero; a replay leaves doors alone.
    GameCenter* root = GameCenter::Existing();
    if (CampPresenter* camp = root && !replay ? root->GetCampManager().GetCamp(kTutorialCamp) : nullptr)
      camp->NeedCloseDoor(false);
  } else if (id == Q::STAND_UP) {
    if (replay) return;
    Tracker::SendAFOnce("finish_tutorial");
    Tracker::SendFacebookOnce("fb_mobile_tutorial_completion");
    Tracker::SendFirebaseAnalyticsOnce([] { return std::string(kTutorialCompleteEvent); });
  } else if (id == Q::WARRIOR_HOUSE_BUILD_ENABLE) {
    Invite(C::WAREHOUSE_1);
    Wake(C::WAREHOUSE_1);
  } else if (id == Q::PUT_ONT_WARRIOR_HAT) {
    if (replay) Invite(C::WAREHOUSE_1);
  } else if (id == Q::STATUE_TRIGGER_ENABLE) {
    // Inviting changes a stored record, which a replay can do with no warehouse in the scene;
    // waking needs a presenter that already stands there.
    if (replay) {
      for (const char* warehouse : {C::WAREHOUSE_1, C::WAREHOUSE_2, C::WAREHOUSE_3}) Invite(warehouse);
    } else {
      for (const char* warehouse : {C::WAREHOUSE_2, C::WAREHOUSE_3, C::WAREHOUSE_4}) Wake(warehouse);
    }
  } else if (id == Q::HUNTER_HOUSE_TRIGGER_ENABLE) {
    if (!replay) RatingPrompt();
  } else if (id == Q::TOTAL_PUT_QUESTS_OVER) {
    // Unlike the rating prompts and tutorial events, this runs in a replay too.
    FinishPutQuests();
  } else if (id == Q::HAS_FIRST_CLEARED_BOSS) {
    if (!replay) RatingPrompt();
  }
}

}  // namespace

// Quests off the main line change nothing in the world here, but they still report their
// completion.
void Item::OnFinishedDuringGaming() const {
  if (IsMainQuest) RunQuestIdEffect(QuestID, false);
  SendMissionComplete(QuestID);
}

// For a quest counted as finished without being played. Besides the effects tied to its ID, it
// must leave behind the state that playing would have left, which the switch below does by type.
void Item::OnFinishedByAddition() const {
  RunQuestIdEffect(QuestID, true);
  if (MetaModel) {
    switch (MetaModel->QuestType) {
      case QuestType::TryBuildConstruction:
      case QuestType::BuildConstruction:
        // Prepare returns at once for a finished quest, so the reveal it would have made is done
        // here.
        RevealIfHidden(MetaModel->QuestParam);
        break;
      // CameraMove and the bridge fall are judged by stored values alone, so writing them here
      // makes CurrentFinishCount give 1 without the camera move or the fall.
      case QuestType::CameraMove:
        SetStep(QuestsManager::KeysPreStr() + MetaModel->QuestParam);
        break;
      case QuestType::UserFallDownFromBridge:
        SetStep(Keys::USER_FALL_DOWN_FROM_BRIDGE);
        break;
      default:
        break;
    }
  }
  // A replay holds back the tutorial events above, but still sends the mission event.
  SendMissionComplete(QuestID);
}
