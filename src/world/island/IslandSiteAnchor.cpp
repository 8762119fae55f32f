/*
 * Moves its object, once at creation, to the site found by name in the shared IslandLayout; an
 * unknown name is logged and the object stays where it was.
 */
#include "world/island/IslandSiteAnchor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(IslandSiteAnchor);

void IslandSiteAnchor::OnCreate() {
  const IslandLayout& island = IslandLayout::Instance();
  const IslandSite* at = island.FindSite(site);
  if (!at) {
    engine::LogError("{}: no island site {}", GetObject().Name(), site);
    return;
  }
  engine::Vec3 position = at->position;
  // Where there is no ground the site's own height stands.
  if (const auto ground = island.GroundHeight(position.x, position.z)) position.y = *ground;
  GetObject().SetPositionAndRotation(position, engine::Euler(0, at->yaw, 0));
}
