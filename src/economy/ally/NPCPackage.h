#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"

class WareHousePresenter;

// The goods pack on a worker's back: up to 20 goods, one item shown for every two, unloaded into
// the warehouse one item at a time. The goods are stored when an item leaves; the jump only
// shows it.
class NPCPackage : public engine::Component {
 public:
  static constexpr int kCapacity = 20;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kJumpSeconds = 0.5f;
  static constexpr float kFullWaitSeconds = 0.5f;

  int Count() const { return count_; }
  bool IsFull() const { return count_ >= kCapacity; }
  // Items shown for the count: one per two goods.
  int ShownItems() const { return (count_ + 1) / 2; }
  // Goods beyond the capacity are lost.
  void AddGood(int count);
  void RefreshState();
  void Discharge(WareHousePresenter& wareHouse, std::function<void()> onFinish);

  void OnCreate() override;

 private:
  void Step(engine::Handle<WareHousePresenter> wareHouse, float interval, std::function<void()> onFinish);

  // Bottom item first.
  std::vector<engine::Handle<engine::Object>> goods;
  int count_ = 0;
  int currentIndex_ = -1;
  bool isWaiting_ = false;
  engine::TimerHandle timer_;

  BOOST_DESCRIBE_CLASS(NPCPackage, (engine::Component), (), (), (goods))
};
