#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Mount;
namespace engine {
class Collider;
}

// A mount standing in the built mount fence: there once it has been ridden, and away while it
// is the one ridden.
class StaticMountTrigger : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  void Ride();
  void Refresh();
  bool IsShowing() const { return isShowing_; }

 private:
  bool CanShow() const;

  engine::Handle<Mount> mount;
  engine::Handle<engine::Collider> collider_;
  bool isShowing_ = true;

  BOOST_DESCRIBE_CLASS(StaticMountTrigger, (engine::Component), (), (), (mount))
};
