/*
 * Hands the shared SeeThroughs a segment from the main camera to the current player on each late
 * update. When either is absent the sight stays empty, yet the fade still runs, so that pieces
 * already faded can turn solid again.
 */
#include "world/view/SightKeeper.h"

#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "shell/camera/CameraHelper.h"
#include "world/view/SeeThroughs.h"

BRISKTOR_COMPONENT(SightKeeper);

void SightKeeper::OnLateUpdate(float dt) {
  std::optional<SeeThroughs::Sight> sight;
  if (const PlayerPresenter* player = CurrentPlayer())
    if (const engine::Object* camera = CameraHelper::MainCamera())
      sight = SeeThroughs::Sight{camera->Position(), player->GetObject().Position()};
  Ctx().Single<SeeThroughs>().Fade(sight, dt);
}
