#pragma once
#include <cstdint>

namespace engine {

// Counts the changes that can make a search by name find something new: an object renamed,
// moved to another parent or place among its siblings, or going away. Kept in the context
// (`Ctx().Single<HierarchyChanges>()`), so a search that found nothing is tried again only after one.
struct HierarchyChanges {
  uint64_t count = 0;
};

}  // namespace engine
