#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
#include "shell/prologue/Princess.h"

// The rope bridge at the end of the prologue: the princess runs across it, the player follows
// and it breaks under them. Gone once the player has fallen.
class EarlyAccessBridgePresenter : public engine::Component {
 public:
  static constexpr const char* kSpotKey = "specific_position_2";
  static constexpr float kPrincessRunDelay = 1.2f;

  std::string princessPrefab = "Princess";
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> particle;

  bool HasAnimated() const { return hasAnimated; }
  Princess* CreatedPrincess() const { return princess_.Get(); }

  void OnStart() override;

 private:
  void OnStatusChanged();
  void OnPlayerEnter();

  bool hasAnimated = false;
  engine::Handle<Princess> princess_;
  engine::Subscription subscription_;

  BOOST_DESCRIBE_CLASS(EarlyAccessBridgePresenter, (engine::Component), (princessPrefab, animator, particle),
                       (), ())
};
