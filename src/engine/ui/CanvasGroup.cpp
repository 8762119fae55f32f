/*
 * Combines group settings from the outermost ancestor down to an object, applying each enabled
 * group on top of the state its parents produced.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace engine::ui {

BRISKTOR_COMPONENT(CanvasGroup);

GroupState GroupState::Under(const CanvasGroup& group) const {
  if (!group.Enabled()) return *this;
  if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
  return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupState::Of(const Object& object) {
  std::vector<const CanvasGroup*> chain;
  for (const Object* o = &object; o; o = o->Parent())
    if (const CanvasGroup* g = o->Get<CanvasGroup>()) chain.push_back(g);
  GroupState state;
  // Root first, since the chain was gathered upwards: an ignoring group must discard what lies
  // above it, not below.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = state.Under(**it);
  return state;
}

}  // namespace engine::ui
