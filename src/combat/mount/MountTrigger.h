#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Mount;
namespace engine {
class Collider;
}

// A mount standing in the field: walking into it offers a ride; once taken it is gone for
// two minutes.
class MountTrigger : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  bool IsShowing() const { return isShowing_; }
  // Mounts the player and hides the mount.
  void Ride();

 private:
  bool CanShow() const;
  void Show();
  void Hide();

  engine::Handle<Mount> mount;
  engine::Handle<engine::Collider> collider_;
  double nextShowTime_ = -99;
  double nextUpdateTime_ = 0;
  bool isShowing_ = true;

  BOOST_DESCRIBE_CLASS(MountTrigger, (engine::Component), (), (), (mount))
};
