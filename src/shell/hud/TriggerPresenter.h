#pragma once
#include <functional>

#include "engine/scene/Component.h"

// A contact volume that tells its owner when the player (a collider tagged "Player") comes
// in and goes out.
class TriggerPresenter : public engine::Component {
 public:
  std::function<void()> OnPlayerEnter;
  std::function<void()> OnPlayerExit;

  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  BOOST_DESCRIBE_CLASS(TriggerPresenter, (engine::Component), (), (), ())
};
