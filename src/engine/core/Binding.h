#pragma once
#include <memory>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Component;

// Ties a timer, tween, task or handler to the life of an object or component. It ends as soon
// as its owner is being destroyed (not only once deleted, at the end of the frame), and keeps
// running while the owner is inactive. An empty binding never ends.
class Binding {
 public:
  Binding() = default;
  Binding(const Object& owner);     // NOLINT(google-explicit-constructor): reads as BoundTo(*this)
  Binding(const Component& owner);  // NOLINT(google-explicit-constructor)

  bool Bound() const { return cell_ != nullptr; }
  bool Alive() const;
  bool Is(const Tracked& owner) const { return cell_ && *cell_ == &owner; }

 private:
  std::shared_ptr<Tracked*> cell_;
  bool component_ = false;
};

}  // namespace engine
