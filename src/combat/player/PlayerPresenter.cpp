#include "combat/player/PlayerPresenter.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

BRISKTOR_COMPONENT(PlayerPresenter);

void PlayerPresenter::Init() {}

void PlayerPresenter::Teleport(engine::Vec3 position) {
  latestTeleportTime_ = static_cast<float>(Ctx().GetClock().Time());
  GetObject().SetPosition(position);
}
