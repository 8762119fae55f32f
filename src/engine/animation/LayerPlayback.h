#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/JointPose.h"

namespace engine {

class AnimationClip;

// The clips each state of a layer plays, after an animator's overrides: [state][clip].
using StateClips = std::vector<std::vector<const AnimationClip*>>;

// Where one layer of an animator is on its timeline: the state playing, the one fading in,
// how far the fade is, and the frozen pose a fade starts from when it cut into another fade.
class LayerPlayback {
 public:
  struct Play {
    int state = -1;
    double time = 0;    // normalised; runs past 1
    double before = 0;  // normalised time before the last step
    uint64_t id = 0;    // tells plays apart, so cut ones fire nothing
  };
  struct Fired {
    AnimationEvent event;
    uint64_t play;
  };

  LayerPlayback(const AnimatorController& controller, int layer, const StateClips& clips);

  const AnimatorController::Layer& Layer() const { return layer_; }
  const Play& Current() const { return current_; }
  const Play& Next() const { return next_; }
  bool Fading() const { return fading_; }
  float FadeWeight() const;
  bool FromFrozen() const { return frozen_; }
  const Pose& FrozenPose() const { return frozenPose_; }
  float FrozenCoverage() const { return frozenCoverage_; }
  // Counts cuts and fades, so queued events can tell their play was cut.
  uint64_t Changes() const { return changes_; }

  // Cuts to `state` at once.
  void Start(int state, double normalizedTime, uint64_t id);
  // Fades to `state` over `duration` seconds; cutting into a fade freezes its last pose.
  void CrossFade(int state, float duration, double normalizedTime, uint64_t id, int transition = -1);
  // Advances by `dt` seconds, collects the events crossed (when `fire`), finishes fades and
  // takes the first transition whose conditions hold, consuming its triggers.
  void Step(float dt, std::vector<float>& parameters, uint64_t& ids, bool fire, std::vector<Fired>& fired);
  // Takes the timeline of the layer this one is synced to.
  void Mirror(const LayerPlayback& source);

  float Length(int state, const std::vector<float>& parameters) const;
  float Speed(int state, const std::vector<float>& parameters) const;
  bool Loop(int state) const;
  // Each clip's share of the state, summing to 1 (all 0 for a state with no motion).
  std::vector<float> Weights(int state, const std::vector<float>& parameters) const;

  // The layer's pose from its latest evaluation; a fade that cuts in starts from it.
  Pose lastPose;
  float lastCoverage = 0;

 private:
  void Advance(Play& play, float dt, const std::vector<float>& parameters) const;
  void Collect(const Play& play, const std::vector<float>& parameters, std::vector<Fired>& fired) const;
  bool ExitReached(const AnimatorController::Transition& t, const Play& play) const;
  bool ConditionsHold(const AnimatorController::Transition& t, const std::vector<float>& parameters) const;
  bool TryTransitions(const std::vector<int>& candidates, const Play& source, std::vector<float>& parameters,
                      uint64_t& ids);
  void TakeTransitions(std::vector<float>& parameters, uint64_t& ids);

  const AnimatorController& controller_;
  const AnimatorController::Layer& layer_;
  const StateClips& clips_;
  Play current_;
  Play next_;
  bool fading_ = false;
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  int transition_ = -1;  // the transition fading, -1 when code started it
  bool frozen_ = false;
  Pose frozenPose_;
  float frozenCoverage_ = 0;
  uint64_t freezes_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace engine
