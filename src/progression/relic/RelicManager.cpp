/*
 * Streams relic digs in and out with the ground and remembers which were dug. Three maps share the
 * building's instance id as key: the presenter now in view, the goods chosen for the site, and the
 * saved record. OnEnterView borrows a relic from the terrain pool and OnExitView gives it back,
 * while a finished dig reports through OnRelicOpened. Awake has to load the record before sites
 * come into view, or dug ones would show again.
 */
#include "progression/relic/RelicManager.h"

#include "data/BuildingInfoModel.h"
#include "engine/scene/Object.h"
#include "progression/challenge/OpenedStates.h"
#include "progression/quest/QuestsManager.h"
#include "progression/relic/RelicPresenter.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "world/terrain/TerrainContainer.h"
#include "world/terrain/TerrainManager.h"

RelicManager* RelicManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetRelicManager() : nullptr;
}

void RelicManager::Awake() {
  saveModelDict_ = opened_states::Read<RelicSaveModel>(Keys::RELIC_SAVE_KEY);
}

void RelicManager::Save() const {
  opened_states::Write(Keys::RELIC_SAVE_KEY, saveModelDict_);
}

bool RelicManager::CanGenRelic() {
  if (!GameCenter::IsNotNull()) return false;
  GameCenter* root = GameCenter::Instance();
  return root && root->GetQuestsManager().currentQuestIndex >= kFirstQuestIndex;
}

void RelicManager::OnEnterView(const BuildingInfoModel& infoModel) {
  if (!CanGenRelic()) return;
  const std::string& id = infoModel.InstanceID;
  // The lookup adds an undug record for a site seen for the first time, so the saved map also
  // lists sites nobody has dug.
  if (saveModelDict_[id].isOpened) return;
  // The choice outlives OnExitView, so an undug site comes back with the same piece.
  if (!typeDict_.contains(id))
    typeDict_[id] = SOCenter::Instance().RelicSOCenter().GetRelicGoodType(infoModel.MetaID);
  engine::Handle<RelicPresenter>& shown = presenterDict_[id];
  if (!shown) {
    Containers* containers = Containers::Instance();
    TerrainContainer* pool = containers ? containers->GetTerrainContainer() : nullptr;
    shown = pool ? pool->GetRelic() : nullptr;
    if (!shown) {
      // The lookup above made an empty slot; erasing it keeps PresenterDict to real relics. The
      // reference dies with it, hence the immediate return.
      presenterDict_.erase(id);
      return;
    }
  }
  shown->GetObject().SetPositionAndRotation(infoModel.LocationInfo.Position, infoModel.LocationInfo.Rotation);
  shown->Init(typeDict_[id], id);
}

std::optional<RelicManager::DebrisFamily> RelicManager::FamilyOf(GoodsType piece) {
  // The numbered piece decides the family: 422 counts as TreeSculptureDebris, while 425 lies
  // between the ranges and gives none.
  const int id = static_cast<int>(piece);
  if (id >= 411 && id <= 413) return DebrisFamily{GoodsType::AttackSculptureDebris, "AttackSculpture"};
  if (id >= 421 && id <= 424) return DebrisFamily{GoodsType::TreeSculptureDebris, "TreeSculpture"};
  if (id >= 431 && id <= 435)
    return DebrisFamily{GoodsType::MovementSpeedSculptureDebris, "MovementSpeedSculpture"};
  return std::nullopt;
}

void RelicManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto it = presenterDict_.find(infoModel.InstanceID);
  if (it == presenterDict_.end()) return;
  RelicPresenter* relic = it->second.Get();
  // Erased before the checks, so the entry goes even when the relic or the containers are already
  // gone.
  presenterDict_.erase(it);
  if (!relic || Containers::IsNull()) return;
  if (TerrainContainer* pool = Containers::Instance()->GetTerrainContainer()) pool->ReturnRelic(*relic);
}

void RelicManager::OnRelicOpened(const std::string& instanceID) {
  typeDict_.erase(instanceID);
  // Changes the record in memory only; Save writes it out.
  saveModelDict_[instanceID].isOpened = true;
}
