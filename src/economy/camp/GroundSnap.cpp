#include "economy/camp/GroundSnap.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(GroundSnap);

void GroundSnap::OnStart() {
  engine::Vec3 at = GetObject().Position();
  const auto ground = IslandLayout::Instance().GroundHeight(at.x, at.z);
  if (!ground) {
    // Past the island's edge: a piece hanging in the sky is left out.
    GetObject().SetActive(false);
    return;
  }
  at.y = *ground + offset;
  GetObject().SetPosition(at);
}
