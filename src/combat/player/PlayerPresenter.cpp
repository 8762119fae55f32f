#include "combat/player/PlayerPresenter.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(PlayerPresenter);

void PlayerPresenter::Init() {}
