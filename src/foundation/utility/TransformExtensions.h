#pragma once
#include <string_view>

namespace engine {
class Object;
}

class TransformExtensions {
 public:
  // The first descendant named `name`, depth first: a child, then all below it, then the
  // next child. Null when none is; `parent` itself is not tested.
  static engine::Object* FindDeep(const engine::Object& parent, std::string_view name);
};
