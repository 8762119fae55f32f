/*
 * A dialog that doubles as a time controller: while it shows, it asks for a time scale of 0, which
 * wins over positive requests because the time manager takes the smallest one. Show and Dismiss go
 * through the base dialog's fades, while the OnShow and OnDismiss hooks add it to and remove it
 * from the time manager.
 */
#pragma once
#include <vector>

#include "data/GoodsType.h"
#include "foundation/ITimeControllable.h"
#include "shell/dialog/BaseDialog.h"

// A developer's pop-up that holds game time still while it shows. Nothing in play opens it.
class DebugDialog : public BaseDialog, public ITimeControllable {
 public:
  // The goods it is meant to show and hand out.
  std::vector<GoodsType> DisplayGoodsTypes{GoodsType::Coin,
                                           GoodsType::Wood,
                                           GoodsType::Stone,
                                           GoodsType::Plank,
                                           GoodsType::Rock,
                                           GoodsType::BluePrintWorkerCons,
                                           GoodsType::BluePrintWarriorCons,
                                           GoodsType::BluePrintHunterCons,
                                           GoodsType::BluePrintPastureCons,
                                           GoodsType::BluePrintWoodFactory,
                                           GoodsType::BluePrintStoneFactory,
                                           GoodsType::WeaponLv1Stone,
                                           GoodsType::WeaponLv2Stone,
                                           GoodsType::WeaponLv3Stone,
                                           GoodsType::AttackSculptureDebris,
                                           GoodsType::TreeSculptureDebris,
                                           GoodsType::MovementSpeedSculptureDebris};

  void Show() override { ShowWithFade(); }
  void Dismiss() override { DismissWithFade(); }
  // Ties the pause to visibility: once the dialog no longer shows, the next refresh drops it from
  // the time manager even if it was not removed.
  bool IsValid() override { return IsShowing(); }
  float GetTimeScale() override { return 0; }

 protected:
  void OnShow() override;
  void OnDismiss() override;

  // Lists BaseDialog as the base and no members, so code that reads the class through
  // Boost.Describe sees neither ITimeControllable nor DisplayGoodsTypes.
  BOOST_DESCRIBE_CLASS(DebugDialog, (BaseDialog), (), (), ())
};
