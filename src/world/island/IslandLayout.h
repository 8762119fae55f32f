#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DynamicLoadingType.h"
#include "engine/core/Math.h"

struct IslandData;
class IslandShape;
namespace engine {
class Assets;
}

// A named place of the island: where a construction, camp, cave or crossing stands.
struct IslandSite {
  std::string name;
  engine::Vec3 position{0};
  float yaw = 0;                   // degrees about y
  float radius = 0;                // 0 when the site has no round extent
  std::vector<engine::Vec3> quad;  // a crossing's corridor, corners in order; empty for others
};

// A streamed object: `metaId` names its template (or, for a slot, its data), `kind` its manager.
struct IslandPlacement {
  std::string metaId;
  DynamicLoadingType kind = DynamicLoadingType::Decoration;
  engine::Vec3 position{0};
  engine::Quat rotation{1, 0, 0, 0};
};

// The island's layout as the game's code reads it: named places and the scattered small things.
class IslandLayout {
 public:
  IslandLayout();
  ~IslandLayout();
  explicit IslandLayout(IslandData data);

  // The running context's layout, read from content/island on first use.
  static IslandLayout& Instance();

  // The named site; throws std::out_of_range naming it when there is none.
  const IslandSite& Site(std::string_view name) const;
  const IslandSite* FindSite(std::string_view name) const;
  const std::vector<IslandSite>& Sites() const { return sites_; }
  // The scatter, then the slots of the sites. A cell streams its objects in this order and stops at
  // a kind nobody manages, so slots come last.
  const std::vector<IslandPlacement>& Placements() const { return placements_; }
  // The walkable height at (x, z), or none off the island.
  std::optional<float> GroundHeight(float x, float z) const;

  const IslandData& Data() const { return *data_; }
  const IslandShape& Shape() const { return *shape_; }
  bool Loaded() const { return shape_ != nullptr; }

 private:
  void Lay(IslandData data);

  std::unique_ptr<IslandData> data_;
  std::unique_ptr<IslandShape> shape_;
  std::vector<IslandSite> sites_;
  std::vector<IslandPlacement> placements_;
};
