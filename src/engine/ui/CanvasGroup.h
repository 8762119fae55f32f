#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Fades and gates a whole subtree: alphas multiply down the tree, and a group that is not
// interactable (or lets rays through) makes every widget below it so.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Starts afresh instead of multiplying with the groups above.
  bool ignoreParentGroups = false;

  BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (alpha, interactable, blocksRaycasts, ignoreParentGroups),
                       (), ())
};

// The combined effect of the groups on an object and above it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  GroupState Under(const CanvasGroup& group) const;
  static GroupState Of(const Object& object);
};

}  // namespace engine::ui
