#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "shell/GameConstant.h"

namespace engine {
class Collider;
}

// A career hat: walking into it puts it on and gives its career. Its look follows the level of
// its career's house.
class Hat : public engine::Component {
 public:
  GameConstant::CareerType Type() const { return careerType; }
  bool IsPuttedOn() const { return isPuttedOn_; }
  // Invoked once when the hat is put on, then cleared; the hat's source listens.
  std::function<void()> OnPlayPutOn;

  void PutOn();
  void PutOff();
  // The level of the career's house.
  void RefreshLevel();
  // Shows the mesh of a level 1 to 3; any other level changes nothing.
  void SetLevel(int level);

  void OnCreate() override;
  void OnTriggerEnter(engine::Object& other) override;

 private:
  GameConstant::CareerType careerType = GameConstant::CareerType::None;
  // One per house level, the first for level 1.
  std::vector<engine::Handle<engine::Object>> meshs;
  engine::Handle<engine::Collider> trigger_;
  bool isPuttedOn_ = false;

  BOOST_DESCRIBE_CLASS(Hat, (engine::Component), (), (), (careerType, meshs))
};
