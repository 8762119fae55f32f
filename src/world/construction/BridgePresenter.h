#pragma once
#include "world/construction/Construction.h"

// A bridge over a gap: until it is built a barrier blocks the crossing.
class BridgePresenter : public Construction {
 public:
  void RefreshState() override;

  BOOST_DESCRIBE_CLASS(BridgePresenter, (Construction), (), (), (barrierObj))

 private:
  engine::Handle<engine::Object> barrierObj;
};
