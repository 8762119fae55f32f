/*
 * Builds the game's root object on first access and drives the managers it owns through load,
 * start-up, save and the per-frame time update. Creating the component leads to Load, which wakes
 * the managers in a fixed order; Init comes later and runs once. The flags and the handle to the
 * root live in the engine context, so they outlast the component and keep a destroyed root from
 * being made again. Load, Init and Save wrap their steps in RunStep, so a throwing manager is
 * reported and the next one still gets its turn.
 */
#include "shell/GameCenter.h"

#include <functional>

#include "combat/CreatureManager.h"
#include "combat/mount/MountManager.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/OpenCampManager.h"
#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/TimeManager.h"
#include "progression/arena/ArenaManager.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/TowerManager.h"
#include "progression/trial/EndlessTrialManager.h"
#include "services/ads/ADHelper.h"
#include "shell/GameConstant.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/fog/FogManager.h"
#include "world/loot/LootsManager.h"
#include "world/terrain/GroundCellManager.h"
#include "world/terrain/TerrainManager.h"

namespace {

// The root's run-wide flags; set once and never reset within a run.
struct RootState {
  engine::Handle<GameCenter> instance;
  bool isAwaked = false;
  bool isInited = false;
  bool isDestroyed = false;
};

RootState& State() {
  return engine::Context::Current().Single<RootState>();
}

// One failing step must not leave the later managers empty, or the next save would overwrite
// their stored progress with nothing.
void RunStep(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

}  // namespace

GameCenter::GameCenter()
    : creatureManager_(std::make_unique<CreatureManager>()),
      lootsManager_(std::make_unique<LootsManager>()),
      packageManager_(std::make_unique<PackageManager>()),
      campManager_(std::make_unique<CampManager>()),
      openCampManager_(std::make_unique<OpenCampManager>()),
      timeManager_(std::make_unique<TimeManager>()),
      uiManager_(std::make_unique<UIManager>()),
      fogManager_(std::make_unique<FogManager>()),
      constructionManager_(std::make_unique<ConstructionManager>()),
      terrainManager_(std::make_unique<TerrainManager>()),
      groundCellManager_(std::make_unique<GroundCellManager>()),
      questsManager_(std::make_unique<QuestsManager>()),
      towerManager_(std::make_unique<TowerManager>()),
      mountManager_(std::make_unique<MountManager>()),
      arenaManager_(std::make_unique<ArenaManager>()),
      coinMonsterManager_(std::make_unique<CoinMonsterManager>()),
      endlessTrialManager_(std::make_unique<EndlessTrialManager>()) {}

// Defined here because the header only forward-declares the managers, and unique_ptr needs their
// full types to delete them.
GameCenter::~GameCenter() = default;

GameCenter* GameCenter::Instance() {
  RootState& state = State();
  // Tested before the handle: an access during teardown would otherwise find no root and build a
  // second one.
  if (state.isDestroyed) {
    engine::LogError("请勿在OnDestroy中调用GameCenter.Instance");
    return nullptr;
  }
  if (!state.instance) {
    engine::Context& ctx = engine::Context::Current();
    engine::World& world = ctx.GetWorld();
    // Whatever made the world, the game's bodies and triggers go on its layers.
    GameConstant::RegisterLayers(world);
    GameConstant::RegisterTriggerSight(world, ctx.GetPhysics());
    engine::Object& object = world.Create("GameCenter");
    world.DontDestroyOnLoad(object);
    // The handle is filled only after Add returns, so until then Existing() still gives null.
    state.instance = &object.Add<GameCenter>();
  }
  return state.instance.Get();
}

GameCenter* GameCenter::Existing() {
  // With the handle set, Instance() cannot reach its creating branch.
  return IsNotNull() ? Instance() : nullptr;
}

bool GameCenter::IsNotNull() {
  return static_cast<bool>(State().instance);
}

bool GameCenter::HasInit() {
  return State().isInited;
}

void GameCenter::OnCreate() {
  Load();
}

void GameCenter::Load() {
  RootState& state = State();
  // A second root in the same run stops here with its managers not woken, so stored progress is
  // loaded once.
  if (state.isAwaked) {
    engine::LogError("请勿在GameCenter.Awake中调用GameCenter.Instance");
    return;
  }
  state.isAwaked = true;
  RunStep([] { TRVX::Ads::ADHelper::Load(); });
  // Receives the terrain manager one step before that manager's own Awake, so this step cannot
  // count on terrain state that Awake prepares.
  RunStep([this] { groundCellManager_->Awake(*terrainManager_); });
  RunStep([this] { terrainManager_->Awake(); });
  RunStep([this] { coinMonsterManager_->Awake(); });
  RunStep([this] { constructionManager_->Awake(); });
  RunStep([this] { creatureManager_->Awake(); });
  RunStep([this] { packageManager_->Awake(); });
  RunStep([this] { campManager_->Awake(); });
  RunStep([this] { openCampManager_->Awake(); });
  RunStep([this] { questsManager_->Awake(); });
  RunStep([this] { mountManager_->Awake(); });
  RunStep([this] { towerManager_->Awake(); });
  RunStep([this] { arenaManager_->Awake(); });
  RunStep([this] { endlessTrialManager_->Awake(); });
}

void GameCenter::Init() {
  RootState& state = State();
  if (state.isInited) return;
  // Set before the step runs: if AddObserver throws, a later Init does not try it again.
  state.isInited = true;
  RunStep([this] { questsManager_->AddObserver(); });
}

void GameCenter::Save() {
  // The list differs from the one in Load: fogManager_ and lootsManager_ are saved here without a
  // step there, while coinMonsterManager_ and groundCellManager_ are woken there and not saved
  // here. A new manager with stored progress needs its own line in Save.
  RunStep([] { TRVX::Ads::ADHelper::Save(); });
  RunStep([this] { constructionManager_->Save(); });
  RunStep([this] { packageManager_->Save(); });
  RunStep([this] { fogManager_->Save(); });
  RunStep([this] { creatureManager_->Save(); });
  RunStep([this] { openCampManager_->Save(); });
  RunStep([this] { questsManager_->Save(); });
  RunStep([this] { lootsManager_->Save(); });
  RunStep([this] { campManager_->Save(); });
  RunStep([this] { mountManager_->Save(); });
  RunStep([this] { towerManager_->Save(); });
  RunStep([this] { arenaManager_->Save(); });
  RunStep([this] { endlessTrialManager_->Save(); });
  RunStep([this] { terrainManager_->Save(); });
}

void GameCenter::OnUpdate(float) {
  timeManager_->Update();
}

void GameCenter::OnDestroy() {
  // From here on Instance() logs an error and returns null for the rest of the run.
  State().isDestroyed = true;
}
