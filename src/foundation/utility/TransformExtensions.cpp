/*
 * Searches recursively and stops at the first match, so a deep match under an earlier child wins
 * over a later direct child.
 */
#include "foundation/utility/TransformExtensions.h"

#include "engine/scene/Object.h"

engine::Object* TransformExtensions::FindDeep(const engine::Object& parent, std::string_view name) {
  for (engine::Object* child : parent.Children()) {
    if (child->Name() == name) return child;
    if (engine::Object* below = FindDeep(*child, name)) return below;
  }
  return nullptr;
}
