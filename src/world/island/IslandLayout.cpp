/*
 * Turns the edited island data into the sites and placements the game queries. Lay works in a
 * fixed order: it stores the data, builds the shape from it, gives each site its position on that
 * shape, then lists the scatter and after it the slots. GroundHeight asks the shape, so Lay must
 * have run before it.
 */
#include "world/island/IslandLayout.h"

#include <stdexcept>

#include "engine/Context.h"
#include "world/island/IslandData.h"
#include "world/island/IslandScatter.h"
#include "world/island/IslandShape.h"

IslandLayout::IslandLayout() = default;
IslandLayout::~IslandLayout() = default;

IslandLayout::IslandLayout(IslandData data) {
  Lay(std::move(data));
}

IslandLayout& IslandLayout::Instance() {
  engine::Context& context = engine::Context::Current();
  IslandLayout& layout = context.Single<IslandLayout>();
  if (!layout.Loaded()) layout.Lay(IslandData::Load(context.GetAssets()));
  return layout;
}

// Meant for an empty layout: sites_ is appended to, and the slot loop below needs sites_ and
// data_->sites to share their indices.
void IslandLayout::Lay(IslandData data) {
  data_ = std::make_unique<IslandData>(std::move(data));
  shape_ = std::make_unique<IslandShape>(*data_);
  for (const IslandData::Site& s : data_->sites) {
    IslandSite site{s.name, shape_->SitePosition(s), s.yaw, s.radius, {}};
    if (s.span.x > 0) {
      const float yaw = glm::radians(s.yaw);
      const engine::Vec3 along(std::sin(yaw), 0, std::cos(yaw)), side(along.z, 0, -along.x);
      // With yaw 0, span (10, 4) and the site at the origin, the corners in (x, z) are (-2, -5),
      // (-2, 5), (2, 5) and (2, -5).
      const engine::Vec3 a = along * (s.span.x / 2), b = side * (s.span.y / 2);
      site.quad = {site.position - a - b, site.position + a - b, site.position + a + b,
                   site.position - a + b};
    }
    sites_.push_back(std::move(site));
  }
  placements_ = ScatterIsland(*shape_);
  for (const IslandSite& site : sites_) {
    const IslandData::Site& s = data_->sites[static_cast<size_t>(&site - sites_.data())];
    if (!s.kind) continue;
    const engine::Quat facing = engine::Euler(0, site.yaw, 0);
    if (const auto look = data_->slotScenery.find(s.metaId); look != data_->slotScenery.end())
      placements_.push_back({look->second, DynamicLoadingType::Decoration, site.position, facing});
    placements_.push_back({s.metaId, *s.kind, site.position, facing});
  }
}

// Names are compared in list order, so the first of two equal names wins.
const IslandSite* IslandLayout::FindSite(std::string_view name) const {
  for (const IslandSite& site : sites_)
    if (site.name == name) return &site;
  return nullptr;
}

const IslandSite& IslandLayout::Site(std::string_view name) const {
  if (const IslandSite* site = FindSite(name)) return *site;
  throw std::out_of_range("the island has no site \"" + std::string(name) + "\"");
}

std::optional<float> IslandLayout::GroundHeight(float x, float z) const {
  return shape_->GroundHeight({x, z});
}
