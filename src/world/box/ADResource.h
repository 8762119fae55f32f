#pragma once
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine
class ResourceBillboardPresenter;

// A field box of wood or stone whose amount grows with the player level. The first one ever
// opened is free, later ones need a rewarded video; an opened box comes back 120 s later.
class ADResource : public engine::Component {
 public:
  // The amount at the player's level now.
  int Count() const;
  void Open();
  bool IsReady() const;

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  ::GoodsType goodsType = ::GoodsType::Wood;
  engine::Handle<ResourceBillboardPresenter> resourceBillboardPresenter;
  engine::Handle<engine::Object> boxObj;

  BOOST_DESCRIBE_CLASS(ADResource, (engine::Component), (goodsType, resourceBillboardPresenter, boxObj), (),
                       ())

 private:
  engine::Handle<engine::Collider> trigger;
  double refreshTime = -999;
};
