#pragma once
#include <string>
#include <vector>

namespace engine {

class Object;

// A named group of root objects that loads and unloads together.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  const std::vector<Object*>& Roots() const { return roots_; }

 private:
  friend class World;
  friend class Object;
  std::string name_;
  std::vector<Object*> roots_;
  bool unloading_ = false;
};

}  // namespace engine
