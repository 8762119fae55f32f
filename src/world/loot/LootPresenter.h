#pragma once
#include <string>

#include "data/GoodsType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A goods pickup: its model is the first child. Show pickups carry no value; lying ones credit
// Value when they reach the player.
class LootPresenter : public engine::Component {
 public:
  int Value = 0;
  ::GoodsType GoodsType = ::GoodsType::Coin;
  // The enemy area whose clearing pulls it in; empty for single pickups, "null" for show ones.
  std::string AreaID;
  // The model's local rotation while spinning and in dialogs.
  engine::Quat Rotation{1, 0, 0, 0};

  void Init(int value, ::GoodsType goodsType, std::string areaID);
  // Turns the model to Rotation and spins the pickup about y, once every 4 s, for ever.
  void StartRotate();
  // The dark rim of the model's renderers; dialogs and factories show pickups without it.
  void SetOutline(bool on);
  // Credits a collected pickup to the player.
  void AddEffectToPlayerByLootType();
  engine::Object* Model() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(LootPresenter, (engine::Component), (Value, GoodsType, AreaID, Rotation), (), ())

 private:
  engine::Quat oriRotation{1, 0, 0, 0};
};
