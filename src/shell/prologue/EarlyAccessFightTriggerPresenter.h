#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

#include "shell/prologue/Princess.h"

// The first story spot, where the princess is carried off: the trigger that records the
// player's arrival. A second copy with `activeBeforeQuestFinished` off shows what stands there
// once the fight has been reached.
class EarlyAccessFightTriggerPresenter : public engine::Component {
 public:
  static constexpr const char* kSpotKey = "specific_position_1";

  bool activeBeforeQuestFinished = true;
  std::string princessPrefab = "Princess";
  // Where she runs to: the camp she is taken into.
  engine::Vec3 princessRunsTowards{-28.84f, 11.1f, 135.6f};

  Princess* CreatedPrincess() const { return princess_.Get(); }

  void OnStart() override;

 private:
  void OnStatusChanged();
  void OnPlayerEnter();

  engine::Handle<Princess> princess_;
  engine::Subscription subscription_;

  BOOST_DESCRIBE_CLASS(EarlyAccessFightTriggerPresenter, (engine::Component),
                       (activeBeforeQuestFinished, princessPrefab, princessRunsTowards), (), ())
};
