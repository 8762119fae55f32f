#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"

class DonkeyCarBillboardPresenter;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The board of the donkey car: the wood and stone in all built warehouses, and the button that
// collects all of it after a rewarded video.
class DonkeyCarBillboardPresenter : public engine::Component {
 public:
  std::function<void(int wood, int stone)> OnStartCollectResource;

  void Show();
  void Hide();
  void RefreshView();
  int WoodTotalCount() const { return woodTotalCount_; }
  int StoneTotalCount() const { return stoneTotalCount_; }
  // What a completed video does.
  void CollectAll();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Object> biiBoardObj;
  engine::Handle<engine::ui::Text> stoneCount;
  engine::Handle<engine::ui::Text> woodCount;
  engine::Handle<engine::ui::Button> collectAllByADBtn;
  int stoneTotalCount_ = 0;
  int woodTotalCount_ = 0;

  BOOST_DESCRIBE_CLASS(DonkeyCarBillboardPresenter, (engine::Component), (), (),
                       (biiBoardObj, stoneCount, woodCount, collectAllByADBtn))
};

// The cart among the buildings: its piles jump to the player, one wood and one stone pile every
// 0.1 s, when the warehouses are emptied through its board. The piles only show the move.
class DonkeyCar : public engine::Component {
 public:
  static constexpr int kMaxPiles = 16;
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kJumpSeconds = 0.15f;

  void OnStartCollectResource(int woodCount, int stoneCount);
  void SetFlyAni(engine::Object* goods);
  // Piles for an amount: one per ten, at most sixteen.
  static int PilesFor(int count);

  void OnCreate() override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

 private:
  engine::Object* Pile(engine::Object* parent, int index) const;

  engine::Handle<engine::Object> woodParent;
  engine::Handle<engine::Object> stoneParent;
  engine::Handle<DonkeyCarBillboardPresenter> donkeyCarBillboardPresenter;
  engine::TimerHandle timer_;

  BOOST_DESCRIBE_CLASS(DonkeyCar, (engine::Component), (), (),
                       (woodParent, stoneParent, donkeyCarBillboardPresenter))
};
