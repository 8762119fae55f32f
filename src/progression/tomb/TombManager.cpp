/*
 * Gives each tomb in view a hat to offer and moves the offer along when the hat is taken.
 * OnEnterView finds or creates the tomb's record and calls ShowHat, which ends in GenHat; GenHat
 * places the hat and hooks its put-on callback, and that callback leads through OnHatPuttedOn to
 * the next offer. Records stay in the dictionary after OnExitView, so a tomb remembers its last
 * career. A hat belongs to the container and is merely tracked here by a handle.
 */
#include "progression/tomb/TombManager.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "world/construction/ConstructionManager.h"
#include "world/terrain/TerrainManager.h"

namespace {

using Career = TombManager::Career;

// Without a player or model this gives None, which excludes no career in Candidates.
Career CareerOfPlayer() {
  PlayerPresenter* player = CurrentPlayer();
  const PlayerModel* model = player ? player->Model() : nullptr;
  return model ? model->CareerType() : Career::None;
}

bool HouseBuilt(Career career) {
  return GameCenter::IsNotNull() &&
         GameCenter::Instance()->GetConstructionManager().CareerConsLevel(career) > 0;
}

HatContainer* Hats() {
  Containers* containers = Containers::Instance();
  return containers ? containers->GetHatContainer() : nullptr;
}

}  // namespace

TombManager* TombManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetTombManager() : nullptr;
}

void TombManager::OnEnterView(const BuildingInfoModel& infoModel) {
  const auto it = tombModelDict_.find(infoModel.InstanceID);
  TombModel& model = it == tombModelDict_.end() ? GenTombModel(infoModel) : *it->second;
  model.ShowHat();
}

void TombManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto it = tombModelDict_.find(infoModel.InstanceID);
  if (it != tombModelDict_.end()) it->second->HideHat();
}

TombManager::TombModel& TombManager::GenTombModel(const BuildingInfoModel& infoModel) {
  // Assigning the slot destroys a record already stored under the same ID, so OnEnterView looks it
  // up first.
  std::unique_ptr<TombModel>& slot = tombModelDict_[infoModel.InstanceID];
  slot = std::make_unique<TombModel>(infoModel);
  return *slot;
}

TombManager::TombModel::~TombModel() {
  // The callback captures the raw record, so it must be cleared before the record goes; otherwise
  // putting the hat on later would call into freed memory.
  if (Hat* shown = hat.Get()) shown->OnPlayPutOn = nullptr;
}

Career TombManager::TombModel::GetNextType(Career career) {
  switch (career) {
    case Career::Warrior:
      return Career::Hunter;
    case Career::Hunter:
      return Career::Worker;
    case Career::Worker:
      return Career::Warrior;
    default:
      return Career::Warrior;
  }
}

std::vector<Career> TombManager::TombModel::Candidates(Career player, const IsBuilt& built) {
  std::vector<Career> candidates;
  for (Career career : GameConstant::AllHumanCareerTypes)
    if (career != player && built(career)) candidates.push_back(career);
  return candidates;
}

// Tries the two other careers in cycle order. With Hunter taken and just Warrior's house built,
// Worker fails and Warrior is returned; with neither built, the third step comes back round to
// Hunter.
Career TombManager::TombModel::NextOffered(Career taken, const IsBuilt& built) {
  Career next = GetNextType(taken);
  if (next != taken && built(next)) return next;
  next = GetNextType(next);
  if (next != taken && built(next)) return next;
  return GetNextType(next);
}

void TombManager::TombModel::ShowHat() {
  if (currentHatType != Career::None && currentHatType != CareerOfPlayer())
    GenHat(currentHatType);
  else
    GenRandomHat();
}

void TombManager::TombModel::GenRandomHat() {
  const std::vector<Career> candidates = Candidates(CareerOfPlayer(), HouseBuilt);
  // With no candidate the tomb keeps its state and offers nothing new.
  if (candidates.empty()) return;
  const int pick = engine::Context::Current().GetRandom().RangeInt(0, static_cast<int>(candidates.size()));
  GenHat(candidates[static_cast<size_t>(pick)]);
}

void TombManager::TombModel::GenHat(Career career) {
  HatContainer* hats = Hats();
  if (!hats) return;
  // A tomb that enters view again while its hat still lies there keeps that one.
  HideHat();
  Hat& offered = hats->GetHat(career);
  offered.PutOff();
  offered.GetObject().SetPositionAndRotation(InfoModel.LocationInfo.Position,
                                             InfoModel.LocationInfo.Rotation);
  offered.OnPlayPutOn = [this] { OnHatPuttedOn(); };
  hat = &offered;
  currentHatType = career;
}

void TombManager::TombModel::HideHat() {
  Hat* shown = hat.Get();
  // The handle is emptied first, so a second call finds nothing to return.
  hat = nullptr;
  if (!shown) return;
  shown->OnPlayPutOn = nullptr;
  if (HatContainer* hats = Hats()) hats->ReturnHat(*shown);
}

void TombManager::TombModel::OnHatPuttedOn() {
  if (!hat) return;
  // The hat is the player's now.
  hat = nullptr;
  // Since the handle is already empty, the HideHat inside GenHat returns early. Otherwise it would
  // hand the hat the player has just put on back to the container.
  GenNextHat();
}

void TombManager::TombModel::GenNextHat() {
  GenHat(NextOffered(currentHatType, HouseBuilt));
}

Hat* TombManager::TombModel::ShownHat() const {
  return hat.Get();
}
