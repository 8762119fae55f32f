/*
 * Defines a navigation graph the first time an enemy needs it, sized from the areas that share its
 * name.
 */
#include "combat/enemy/EnemyNavigation.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/NavigatableCreature.h"
#include "combat/enemy/EnemyArea.h"
#include "engine/Context.h"
#include "engine/navigation/Navigation.h"
#include "shell/GameCenter.h"

void EnemyNavigation::EnsureGraph(engine::Context& context, const std::string& graphName, engine::Vec3 near) {
  engine::Navigation& navigation = context.GetNavigation();
  // An existing graph is kept, so bounds that grow later don't widen it.
  if (navigation.Has(graphName)) return;
  engine::NavGraphSpec spec;
  bool covered = false;
  if (GameCenter* root = GameCenter::Instance()) {
    for (const auto& [id, area] : root->GetCreatureManager().EnemyAreas()) {
      if (NavigatableCreature::GraphNameOf(id) != graphName) continue;
      const auto [low, high] = area->Bounds();
      spec.min = covered ? glm::min(spec.min, low) : low;
      spec.max = covered ? glm::max(spec.max, high) : high;
      covered = true;
    }
  }
  // No area matched, so a box around the given position stands in.
  if (!covered) {
    spec.min = near - engine::Vec3(kFallbackHalfSize);
    spec.max = near + engine::Vec3(kFallbackHalfSize);
  }
  spec.min -= engine::Vec3(kMargin, 0, kMargin);
  spec.max += engine::Vec3(kMargin, 0, kMargin);
  // Height spans at least -10 to 10, because spawn points on flat ground would give a box with no
  // height.
  spec.min.y = std::min(spec.min.y, -10.f);
  spec.max.y = std::max(spec.max.y, 10.f);
  navigation.Define(graphName, spec);
}
