/*
 * Places pooled mimics on their slots as ground cells come into view and takes them back as they
 * leave. A slot's model outlives its presenter, so a wounded mimic returns with the same model,
 * while the saved record decides whether the slot is filled at all. Awake loads those records and
 * should run before the first OnEnterView; Save writes them out. The awake list is separate from
 * placement and is changed by the mimics through AddOpened and RemoveOpened.
 */
#include "progression/mimic/MimicManager.h"

#include <algorithm>

#include "combat/CreatureContainer.h"
#include "combat/enemy/EnemyModel.h"
#include "data/BuildingInfoModel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "progression/challenge/OpenedStates.h"
#include "progression/mimic/Mimic.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "world/loot/LootsManager.h"
#include "world/terrain/TerrainManager.h"

namespace {

CreatureContainer* Pool() {
  return Containers::IsNull() ? nullptr : Containers::Instance()->GetCreatureContainer();
}

// "box$enemy" names the stone box that takes the mimic along when opened, then the enemy.
struct SlotMeta {
  std::string boxID;
  std::string enemyID;
};

// "a$b" gives box "a" and enemy "b"; without a '$' the whole text is the enemy. A second '$' ends
// the enemy id: in "a$b$c" the cuts are at 1 and 3, so one character, "b", is taken.
SlotMeta SplitMeta(const std::string& metaID) {
  const size_t cut = metaID.find('$');
  if (cut == std::string::npos) return {{}, metaID};
  const size_t end = metaID.find('$', cut + 1);
  return {metaID.substr(0, cut), metaID.substr(cut + 1, end == std::string::npos ? end : end - cut - 1)};
}

}  // namespace

MimicManager* MimicManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetMimicManager() : nullptr;
}

void MimicManager::Awake() {
  saveModelDict_ = opened_states::Read<MimicSaveModel>(Keys::MIMIC_SAVED_KEY);
}

void MimicManager::Save() const {
  opened_states::Write(Keys::MIMIC_SAVED_KEY, saveModelDict_);
}

std::shared_ptr<EnemyModel> MimicManager::GenModel(const std::string& enemyID) {
  const EnemySO* definition = SOCenter::Instance().CreatureSOCenter().GetEnemyMetaModel(enemyID);
  if (!definition) return nullptr;
  return std::make_shared<EnemyModel>(*definition, GameConstant::Camp::Enemy,
                                      GameConstant::CreatureBelonging::None, 1);
}

void MimicManager::OnEnterView(const BuildingInfoModel& infoModel) {
  // The first sight of a slot creates its record, with isOpened false.
  MimicSaveModel& record = saveModelDict_[infoModel.InstanceID];
  const SlotMeta meta = SplitMeta(infoModel.MetaID);
  if (!meta.boxID.empty() && GameCenter::IsNotNull() &&
      GameCenter::Instance()->GetLootsManager().IsStoneBoxOpened(meta.boxID))
    record.isOpened = true;
  if (record.isOpened) return;
  std::shared_ptr<EnemyModel>& model = modelDict_[infoModel.InstanceID];
  if (!model) model = GenModel(meta.enemyID);
  if (!model) {
    // The lookup above has already made an empty entry, so a failed model is erased again.
    modelDict_.erase(infoModel.InstanceID);
    return;
  }
  // A slot that still has its mimic keeps it and only gets placed and initialised again; otherwise
  // the pool supplies one.
  Mimic* mimic = PresenterOf(infoModel.InstanceID);
  if (!mimic) {
    CreatureContainer* pool = Pool();
    mimic = pool ? pool->GetMimic() : nullptr;
    if (!mimic) return;
    presenterDict_[infoModel.InstanceID] = mimic;
  }
  const auto& place = infoModel.LocationInfo;
  mimic->GetObject().SetPositionAndRotation(place.Position, place.Rotation);
  if (auto* body = mimic->Rigidbody()) {
    body->SetPosition(place.Position);
    body->SetRotation(place.Rotation);
  }
  mimic->Init(model, infoModel.InstanceID);
}

// The entry in modelDict_ stays, ready for the next OnEnterView. A slot without a presenter is
// ignored.
void MimicManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto shown = presenterDict_.find(infoModel.InstanceID);
  if (shown == presenterDict_.end()) return;
  Mimic* mimic = shown->second.Get();
  presenterDict_.erase(shown);
  if (!mimic) return;
  RemoveOpened(*mimic);
  if (CreatureContainer* pool = Pool()) pool->ReturnMimic(*mimic);
}

void MimicManager::OnMimicDead(Mimic& mimic) {
  // A copy, because InstanceID returns a reference into the mimic and the id is still needed after
  // the pool has it back.
  const std::string id = mimic.InstanceID();
  modelDict_.erase(id);
  RemoveOpened(mimic);
  // Out of the slot first, so that the pool takes it back exactly once.
  if (const auto shown = presenterDict_.find(id);
      shown != presenterDict_.end() && shown->second.Get() == &mimic) {
    presenterDict_.erase(shown);
    if (CreatureContainer* pool = Pool()) pool->ReturnMimic(mimic);
  }
  saveModelDict_[id].isOpened = true;
}

// Returns a separate list, so a caller can wake or kill mimics while walking it.
std::vector<Mimic*> MimicManager::Mimics() const {
  std::vector<Mimic*> live;
  for (const auto& mimic : mimics_)
    if (Mimic* m = mimic.Get()) live.push_back(m);
  return live;
}

void MimicManager::AddOpened(Mimic& mimic) {
  if (std::none_of(mimics_.begin(), mimics_.end(), [&](const auto& m) { return m.Get() == &mimic; }))
    mimics_.emplace_back(&mimic);
}

// Handles whose mimic no longer exists are swept out too, and removing an unlisted mimic does no
// harm.
void MimicManager::RemoveOpened(Mimic& mimic) {
  std::erase_if(mimics_, [&](const auto& m) { return !m || m.Get() == &mimic; });
}

Mimic* MimicManager::PresenterOf(const std::string& instanceID) const {
  const auto shown = presenterDict_.find(instanceID);
  return shown == presenterDict_.end() ? nullptr : shown->second.Get();
}
