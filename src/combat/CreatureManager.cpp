#include "combat/CreatureManager.h"

#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "shell/GameConstant.h"

void CreatureManager::Awake() {
  CreatePlayer();
}

void CreatureManager::Save() {}

void CreatureManager::CreatePlayer() {
  engine::Context& context = engine::Context::Current();
  engine::Object& object = context.GetAssets().Instantiate("Player");
  context.GetWorld().DontDestroyOnLoad(object);
  object.SetPosition(GameConstant::PLAYER_INIT_POS);
  auto* player = object.Get<PlayerPresenter>();
  if (!player) throw std::runtime_error("the Player template has no PlayerPresenter");
  player->Init();
  player_ = player;
}

PlayerPresenter* CreatureManager::Player() const {
  return player_.Get();
}
