#pragma once

namespace engine {

class Context;

// The content catalogue: JSON files, templates, models, clips and sounds by key.
class Assets {
 public:
  explicit Assets(Context& context);
  ~Assets();

 private:
  Context& context_;
};

}  // namespace engine
