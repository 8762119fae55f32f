#pragma once

namespace engine {

class Context;

// Named navigation graphs and their agents on Recast and Detour.
class Navigation {
 public:
  explicit Navigation(Context& context);
  ~Navigation();

 private:
  Context& context_;
};

}  // namespace engine
