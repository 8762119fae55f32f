#pragma once
#include <string>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine
class ResourceBillboardPresenter;

// A box holding one special item (a sculpture piece, a blueprint). It opens once for good,
// free of charge; the item goes to the inventory at once and is shown in the special-item
// dialog.
class StoneBox : public engine::Component {
 public:
  static constexpr const char* OPEN = "Open";
  static constexpr const char* CLOSE = "Close";

  void Open();
  bool IsOpened() const;

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  engine::Handle<engine::Animator> animator;
  engine::Handle<ResourceBillboardPresenter> resourceBillboardPresenter;
  std::string id;
  ::GoodsType goodsType = ::GoodsType::AttackSculptureDebris1;
  engine::Handle<engine::ParticleSystem> particle;

  BOOST_DESCRIBE_CLASS(StoneBox, (engine::Component),
                       (animator, resourceBillboardPresenter, id, goodsType, particle), (), ())

 private:
  engine::Handle<engine::Collider> trigger;
};
