/*
 * Spawns and retires enemies, keeps the registry of enemy areas, and stores the player's career
 * and weapons in the device preferences. Awake creates the player, then the areas, then reads the
 * saved weapons. GetEnemy takes a pooled creature, gives it a model and enters it in its area and
 * in allEnemies_; ReturnEnemy removes both entries before the pool gets it back. allEnemies_ holds
 * plain pointers, so an enemy has to leave through ReturnEnemy or ForgetEnemy before its object is
 * destroyed. Areas are shared, so one can be removed while its own code is still running.
 */
#include "combat/CreatureManager.h"

#include <algorithm>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "combat/Creature.h"
#include "combat/CreatureContainer.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/enemy/SingleEnemyConfig.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/EnemySO.h"
#include "data/WeaponLevelModel.h"
#include "economy/ally/WorkerAlly.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/data/TerrainSo.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"

// Defined here, where the types that the header only forward-declares are complete.
CreatureManager::CreatureManager() = default;
CreatureManager::~CreatureManager() = default;

namespace {

// May be null on a device without preferences; both helpers below check for that.
platform::PreferenceStore* Store() {
  return engine::Context::Current().Device().preferences;
}

// Without a store this gives empty text, which Awake and StoredCareer both treat as nothing saved.
std::string StoredText(const char* key) {
  const platform::PreferenceStore* store = Store();
  return store ? store->GetString(key) : std::string();
}

void StoreText(const char* key, const std::string& text) {
  if (platform::PreferenceStore* store = Store()) store->SetString(key, text);
}

}  // namespace

void CreatureManager::Awake() {
  CreatePlayer();
  RegisterEnemyAreas();
  // Unreadable text counts as nothing stored.
  const nlohmann::json stored =
      nlohmann::json::parse(StoredText(Keys::PLAYER_WEAPON_FOR_EACH_CAREER), nullptr, false);
  // A failed parse gives a discarded value, which is no object either, so the saved weapons simply
  // stay empty.
  if (!stored.is_object()) return;
  // Entries pair a career's name with a weapon's number, as Save writes them. One with an unknown
  // name or a value that is no integer is skipped, and the rest still load.
  for (const auto& [name, weapon] : stored.items()) {
    GameConstant::CareerType career{};
    if (weapon.is_number_integer() && boost::describe::enum_from_string(name.c_str(), career))
      savedPlayerWeaponForCareer_.Set(career, static_cast<GameConstant::WeaponType>(weapon.get<int>()));
  }
}

// Needs no player, since it reads the preferences directly; CreatePlayer relies on that to choose
// the player's record.
GameConstant::CareerType CreatureManager::StoredCareer() {
  GameConstant::CareerType career = GameConstant::CareerType::None;
  const std::string name = StoredText(Keys::PLAYER_CAREER);
  if (!boost::describe::enum_from_string(name.c_str(), career)) return GameConstant::CareerType::None;
  return career;
}

// Without a player and its model nothing is written, so the values of an earlier save stay in
// place.
void CreatureManager::Save() {
  PlayerPresenter* player = Player();
  if (!player || !player->Model()) return;
  // Careers are stored by name but weapons by number. Renaming a career or renumbering the weapon
  // types therefore changes how existing saves are read.
  StoreText(Keys::PLAYER_CAREER, boost::describe::enum_to_string(player->Career().OwnCareer(), "None"));
  nlohmann::json weapons = nlohmann::json::object();
  for (const auto& [career, weapon] : savedPlayerWeaponForCareer_)
    weapons[boost::describe::enum_to_string(career, "None")] = static_cast<int>(weapon);
  StoreText(Keys::PLAYER_WEAPON_FOR_EACH_CAREER, weapons.dump());
}

// Workers

WorkerAlly* CreatureManager::CreateWorkerAlly(GameConstant::ResourceType type) {
  using Career = GameConstant::CareerType;
  // The axe and the pool are looked up before anything is instantiated, so a failure there leaves
  // no object to clean up.
  const WeaponLevelModel* axe = nullptr;
  for (const WeaponLevelModel* weapon :
       SOCenter::Instance().ConstructionBuildingSoCenter().AvailableWeaponLevelModels(Career::Worker))
    if (weapon->ID == "Ax") {
      axe = weapon;
      break;
    }
  Containers* containers = Containers::Instance();
  CreatureContainer* pool = containers ? containers->GetCreatureContainer() : nullptr;
  if (!axe || !pool) return nullptr;
  // Stone selects WorkerAlly_Stone; every other resource type gets WorkerAlly_Tree.
  const std::string name =
      std::string("WorkerAlly_") + (type == GameConstant::ResourceType::Stone ? "Stone" : "Tree");
  engine::Object* object = pool->GetWorkerAllyInstance(name);
  WorkerAlly* worker = object ? object->Get<WorkerAlly>() : nullptr;
  const PlayerSO* record = SOCenter::Instance().CreatureSOCenter().GetPlayerMetaModel(Career::Worker, 1);
  if (!worker || !record) {
    // Worker objects are not pooled, so one that can't be initialised has to be destroyed here.
    if (object) object->Destroy();
    return nullptr;
  }
  worker->Init(std::make_shared<PlayerModel>(*record, GameConstant::Camp::Ally, Career::Worker, axe));
  return worker;
}

// The game can't run without a player, so a missing component or record throws instead of
// returning null as the other creation methods do.
void CreatureManager::CreatePlayer() {
  engine::Context& context = engine::Context::Current();
  engine::Object& object = context.GetAssets().Instantiate("Player");
  // Keeps the player object alive when another scene is loaded.
  context.GetWorld().DontDestroyOnLoad(object);
  object.SetPosition(GameConstant::PLAYER_INIT_POS);
  auto* player = object.Get<PlayerPresenter>();
  if (!player) throw std::runtime_error("the Player template has no PlayerPresenter");
  using Career = GameConstant::CareerType;
  // A new player has the Worker's stats while its career stays None.
  const Career career = StoredCareer();
  const PlayerSO* record = SOCenter::Instance().CreatureSOCenter().GetPlayerMetaModel(
      career == Career::None ? Career::Worker : career, 1);
  if (!record) throw std::runtime_error("no player record for the stored career at level 1");
  player->Init(std::make_shared<PlayerModel>(*record, GameConstant::Camp::Ally, career, nullptr));
  // Set only after Init, so code that Init runs gets null from Player() when the first player is
  // created.
  player_ = player;
  allies_.push_back(player);
}

PlayerPresenter* CreatureManager::Player() const {
  return player_.Get();
}

// Areas

void CreatureManager::RegisterEnemyAreas() {
  ::TerrainSo& terrain = SOCenter::Writable().TerrainSo();
  // The camps' locations come from where the island puts them.
  IslandEnemyLocations::AddCampLocations(terrain, IslandLayout::Instance());
  // All location calls must come before the loop, which makes areas only from what the terrain
  // data holds by then.
  IslandEnemyLocations::AddTrialLocation(terrain, IslandLayout::Instance());
  IslandEnemyLocations::AddTowerLocations(terrain, IslandLayout::Instance());
  for (auto& [id, location] : terrain.EnemyLocationModels) {
    // Calling this again keeps the areas already registered, along with their enemies, and adds
    // only new ids.
    if (enemyAreas_.Contains(id)) continue;
    auto area = std::make_shared<EnemyArea>(id, location.GenerateArea(), location.MovementArea(),
                                            location.LocationInfoModels);
    if (location.IsCircleArea) {
      // The enemies' ground reaches over the whole circle, a little below and above it.
      const engine::Vec3 reach(location.XZCircular.Radius, 0, location.XZCircular.Radius);
      // For a centre at height 2 and a radius of 10, the box reaches 10 units each way on x and z,
      // and from -1 to 8 in height.
      area->SetBounds(location.XZCircular.Center - reach - engine::Vec3(0, 3, 0),
                      location.XZCircular.Center + reach + engine::Vec3(0, 6, 0));
    }
    AddEnemyArea(std::move(area));
  }
}

// The pointer does not own the area. A caller that may cause its removal should hold the shared
// pointer instead, as ReturnEnemy does.
EnemyArea* CreatureManager::GetEnemyArea(const std::string& areaID) const {
  const auto* found = enemyAreas_.Find(areaID);
  return found ? found->get() : nullptr;
}

// The area must not be null. Its id is copied first, because the pointer is empty once it has been
// moved into the map.
EnemyArea& CreatureManager::AddEnemyArea(std::shared_ptr<EnemyArea> area) {
  const std::string id = area->id();
  enemyAreas_.Set(id, std::move(area));
  return **enemyAreas_.Find(id);
}

void CreatureManager::RemoveEnemyArea(const std::string& areaID) {
  if (!enemyAreas_.Contains(areaID)) return;
  // The player leaves while the area is still registered, so ExitArea can still look it up by id.
  if (PlayerPresenter* player = Player()) player->ExitArea(areaID);
  enemyAreas_.Erase(areaID);
}

// Does nothing until both the camera rig and the player exist.
void CreatureManager::UpdateEnemyAreas() {
  const CameraPresenter* rig = CameraHelper::Presenter();
  const PlayerPresenter* player = Player();
  if (!rig || !player) return;
  const engine::Vec3 rigPosition = rig->GetObject().Position();
  const engine::Vec3 playerPosition = player->GetObject().Position();
  // The loop runs over a copy because UpdatePresence may change the registry, which would upset
  // iteration over the map. The shared pointers keep a removed area alive until its turn is over;
  // an area added meanwhile waits for the next call.
  std::vector<std::shared_ptr<EnemyArea>> areas;
  areas.reserve(enemyAreas_.Size());
  for (const auto& [id, area] : enemyAreas_) areas.push_back(area);
  for (const auto& area : areas) area->UpdatePresence(rigPosition, playerPosition);
}

// Enemies

Enemy* CreatureManager::GetEnemy(const SingleEnemyConfig& config, GameConstant::CreatureBelonging belonging,
                                 const GameConstant::TerrainLocationInfo& locationInfo,
                                 const std::string& areaID) {
  return GetEnemy(config.CreatureID, belonging, locationInfo, areaID, config.CreatureLevel);
}

// The area and the definition are checked before the pool is asked, so a bad id does not take a
// creature out of it.
Enemy* CreatureManager::GetEnemy(const std::string& metaID, GameConstant::CreatureBelonging belonging,
                                 const GameConstant::TerrainLocationInfo& locationInfo,
                                 const std::string& areaID, int level) {
  EnemyArea* area = GetEnemyArea(areaID);
  if (!area) {
    engine::LogError("区域ID错误!");
    return nullptr;
  }
  const EnemySO* definition = SOCenter::Instance().CreatureSOCenter().GetEnemyMetaModel(metaID);
  if (!definition) {
    engine::LogError("no enemy definition {}", metaID);
    return nullptr;
  }
  Containers* containers = Containers::Instance();
  CreatureContainer* pool = containers ? containers->GetCreatureContainer() : nullptr;
  // Creatures are pooled by template and not by definition, so definitions with the same
  // PrefabName share one queue.
  Creature* creature = pool ? pool->GetCreatureInstance(definition->PrefabName) : nullptr;
  if (!creature) return nullptr;
  auto* enemy = dynamic_cast<Enemy*>(creature);
  if (!enemy) {
    engine::LogError("the creature template {} is no enemy", definition->PrefabName);
    // The pool hands creatures out active, so one that can't be used is switched off again.
    creature->GetObject().SetActive(false);
    return nullptr;
  }
  // Init comes before the registration, so the area and the list receive an enemy that already has
  // its model and area ID.
  enemy->Init(std::make_shared<EnemyModel>(*definition, GameConstant::Camp::Enemy, belonging, level), areaID,
              locationInfo);
  area->AddEnemy(enemy);
  allEnemies_.push_back(enemy);
  return enemy;
}

// Works for killed and for cleared enemies. An enemy missing from allEnemies_ is ignored, so a
// second call for the same one changes nothing.
void CreatureManager::ReturnEnemy(Enemy* enemy, bool die) {
  const auto live = std::find(allEnemies_.begin(), allEnemies_.end(), enemy);
  if (live == allEnemies_.end()) return;  // already back in its pool
  // Erased before the area is told, so a handler that returns the same enemy again is stopped by
  // the check above.
  allEnemies_.erase(live);
  // The area may be removed by its own all-dead handlers; keep it alive until we are done.
  const auto* registered = enemyAreas_.Find(enemy->AreaID());
  if (const std::shared_ptr<EnemyArea> area = registered ? *registered : nullptr) {
    area->RemoveEnemy(enemy, die);
    GameCenter* root = GameCenter::Instance();
    if (CampPresenter* camp = root ? root->GetCampManager().GetCamp(area->id()) : nullptr)
      camp->ClearEnemyCount += 1;
    const auto* model = enemy->Model();
    // The camp is judged only when a kill has removed the last enemy of its area. Clearing the
    // area with die false also empties it but does not count as beating the camp.
    if (root && die && model && model->CreatureBelonging() == GameConstant::CreatureBelonging::Camp &&
        area->Enemies().empty())
      root->GetCampManager().JudgeCurrentCampState(area->id());
  }
  // Comes last because the pool clears the enemy for its next life, while the steps above still
  // need its area ID and model.
  if (Containers* containers = Containers::Instance())
    if (CreatureContainer* pool = containers->GetCreatureContainer()) pool->ReturnCreatureInstance(enemy);
}

// For an object that is being destroyed: it leaves both registries but does not go to the pool,
// and the area is told that it was not killed. An enemy that was already returned is simply not
// found in the list.
void CreatureManager::ForgetEnemy(Enemy* enemy) {
  std::erase(allEnemies_, enemy);
  if (EnemyArea* area = GetEnemyArea(enemy->AreaID())) area->RemoveEnemy(enemy, false);
}

void CreatureManager::PopPlayer() {
  if (PlayerPresenter* player = CurrentPlayer()) player->Pop();
}

// Null when there is no game root or no player yet, so callers have to check the result.
PlayerPresenter* CurrentPlayer() {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetCreatureManager().Player() : nullptr;
}
