/*
 * Runs the clock of one animator layer: it advances the playing states, gathers the events they
 * cross, completes fades and picks the next transition. Step drives all of this in a fixed order,
 * and both transitions and outside calls change state through Start and CrossFade. Times are
 * normalised to the state's current length, so blends of clips with different lengths share one
 * clock. A synced layer copies another layer's clock with Mirror instead of stepping its own.
 */
#include "engine/animation/LayerPlayback.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"

namespace engine {

namespace {

using Controller = AnimatorController;

// A state with nothing to play still runs a clock, one second per cycle.
constexpr float kEmptyLength = 1;

}  // namespace

// Keeps references to the controller, its layer and the clip table, so all of them must outlive
// this object and stay in place.
LayerPlayback::LayerPlayback(const AnimatorController& controller, int layer, const StateClips& clips)
    : controller_(controller), layer_(controller.Layers()[static_cast<size_t>(layer)]), clips_(clips) {}

float LayerPlayback::FadeWeight() const {
  if (!fading_) return 0;
  return fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 1.f;
}

std::vector<float> LayerPlayback::Weights(int state, const std::vector<float>& parameters) const {
  const auto& s = layer_.states[static_cast<size_t>(state)];
  std::vector<float> weights(s.clips.size(), 0.f);
  s.motion.Weigh(parameters, 1, weights);
  return weights;
}

// Averages the clip lengths by weight: clips of 1 s and 2 s at equal weight give 1.5 s. The result
// moves with the blend parameters, so it is worked out anew at each call.
float LayerPlayback::Length(int state, const std::vector<float>& parameters) const {
  const std::vector<float> weights = Weights(state, parameters);
  const auto& clips = clips_[static_cast<size_t>(state)];
  float length = 0;
  float total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    length += weights[i] * clips[i]->Length();
    total += weights[i];
  }
  return total > 0 ? length / total : kEmptyLength;
}

float LayerPlayback::Speed(int state, const std::vector<float>& parameters) const {
  const auto& s = layer_.states[static_cast<size_t>(state)];
  const float multiplier = s.speedParameter >= 0 ? parameters[static_cast<size_t>(s.speedParameter)] : 1.f;
  return s.speed * multiplier;
}

bool LayerPlayback::Loop(int state) const {
  const auto& s = layer_.states[static_cast<size_t>(state)];
  if (s.loop) return *s.loop;
  const auto& clips = clips_[static_cast<size_t>(state)];
  // all_of is true for an empty list, so the first test is what makes a state without clips count
  // as not looping.
  return !clips.empty() &&
         std::all_of(clips.begin(), clips.end(), [](const AnimationClip* c) { return c->Loop(); });
}

// Sets before equal to time, so no event counts as crossed until the first Advance. Clearing
// frozen_ drops any held pose from use.
void LayerPlayback::Start(int state, double normalizedTime, uint64_t id) {
  current_ = {state, normalizedTime, normalizedTime, id};
  next_ = {};
  fading_ = false;
  frozen_ = false;
  transition_ = -1;
  ++changes_;
}

void LayerPlayback::CrossFade(int state, float duration, double normalizedTime, uint64_t id, int transition) {
  // An instant change needs no second play and would leave no fade time to divide by.
  if (duration <= 0) return Start(state, normalizedTime, id);
  if (fading_) {
    // Cutting into a fade: hold what was on screen and fade from that.
    frozenPose_ = lastPose;
    frozenCoverage_ = lastCoverage;
    frozen_ = true;
    ++freezes_;
    // The state that was fading in becomes the source. Step does not advance it while frozen_ is
    // set, as the held pose stands in for it.
    current_ = next_;
  }
  next_ = {state, normalizedTime, normalizedTime, id};
  fading_ = true;
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
  transition_ = transition;
  ++changes_;
}

void LayerPlayback::Mirror(const LayerPlayback& source) {
  // A changed freeze count means the source cut into a fade since the last call. This layer then
  // holds its own last pose, because its clips differ from the source's. The comparison has to
  // come before the counter is copied below.
  if (source.freezes_ != freezes_ && source.frozen_) {
    frozenPose_ = lastPose;
    frozenCoverage_ = lastCoverage;
  }
  freezes_ = source.freezes_;
  frozen_ = source.frozen_;
  current_ = source.current_;
  next_ = source.next_;
  fading_ = source.fading_;
  fadeElapsed_ = source.fadeElapsed_;
  fadeDuration_ = source.fadeDuration_;
  transition_ = source.transition_;
  changes_ = source.changes_;
}

void LayerPlayback::Advance(Play& play, float dt, const std::vector<float>& parameters) const {
  play.before = play.time;
  if (play.state < 0) return;
  // A step of 0.1 s at speed 2 in a state 0.5 s long moves the time by 0.4 of a cycle.
  play.time += static_cast<double>(dt) * Speed(play.state, parameters) / Length(play.state, parameters);
}

// Events come from the clip that weighs most in the state, so a blend does not double them.
void LayerPlayback::Collect(const Play& play, const std::vector<float>& parameters,
                            std::vector<Fired>& fired) const {
  // Equal times mean the play did not move, as after a zero step or at zero speed, so it crossed
  // nothing.
  if (play.state < 0 || play.before == play.time) return;
  const std::vector<float> weights = Weights(play.state, parameters);
  if (weights.empty()) return;
  const size_t top = static_cast<size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
  if (weights[top] <= 0) return;
  const AnimationClip* clip = clips_[static_cast<size_t>(play.state)][top];
  clip->ForEventsCrossed(play.before, play.time, Loop(play.state), [&](const AnimationEvent& e) {
    fired.push_back({e, play.id});
  });
}

// Transitions come last, so events crossed in this step are collected before the state can change,
// and a newly entered state first advances in the next step.
void LayerPlayback::Step(float dt, std::vector<float>& parameters, uint64_t& ids, bool fire,
                         std::vector<Fired>& fired) {
  if (current_.state < 0) return;
  if (!frozen_) Advance(current_, dt, parameters);
  if (fading_) {
    Advance(next_, dt, parameters);
    fadeElapsed_ += dt;
  }
  // The state a fade leaves is cut: only the one fading in speaks.
  if (fire) Collect(fading_ ? next_ : current_, parameters, fired);
  // The incoming play moves over with its time and id intact, so it carries on without a jump.
  if (fading_ && fadeElapsed_ >= fadeDuration_) {
    current_ = next_;
    next_ = {};
    fading_ = false;
    frozen_ = false;
    transition_ = -1;
  }
  TakeTransitions(parameters, ids);
}

// Without an exit time the source may be left at once. A state that does not loop stays ready to
// leave once it is past the exit time, so conditions may become true later.
bool LayerPlayback::ExitReached(const Controller::Transition& t, const Play& play) const {
  if (!t.exitTime) return true;
  const double exit = *t.exitTime;
  if (play.time < exit) return false;
  if (!Loop(play.state)) return true;
  // A looping state leaves only as it passes the exit time in some cycle.
  if (exit >= 1) return play.before < exit;
  // With an exit time of 0.9, a step from 1.85 to 1.95 raises the floor from 0 to 1 and passes,
  // while one from 1.95 to 2.1 stays at 1 and does not.
  return std::floor(play.time - exit) > std::floor(play.before - exit) || play.before < exit;
}

// All conditions must hold. An empty list holds too, which lets a transition depend on its exit
// time alone.
bool LayerPlayback::ConditionsHold(const Controller::Transition& t,
                                   const std::vector<float>& parameters) const {
  for (const Controller::Condition& c : t.conditions) {
    const float value = parameters[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case Controller::ConditionMode::If:
        holds = value != 0;
        break;
      case Controller::ConditionMode::IfNot:
        holds = value == 0;
        break;
      case Controller::ConditionMode::Greater:
        holds = value > c.value;
        break;
      case Controller::ConditionMode::Less:
        holds = value < c.value;
        break;
      case Controller::ConditionMode::Equals:
        holds = value == c.value;
        break;
      case Controller::ConditionMode::NotEquals:
        holds = value != c.value;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool LayerPlayback::TryTransitions(const std::vector<int>& candidates, const Play& source,
                                   std::vector<float>& parameters, uint64_t& ids) {
  // During a fade the incoming state counts as the one playing, so an any-state transition does
  // not restart it unless toSelf is set.
  const int playing = fading_ ? next_.state : current_.state;
  for (const int index : candidates) {
    const Controller::Transition& t = layer_.transitions[static_cast<size_t>(index)];
    // The running transition may not interrupt itself, or it could restart its own fade at every
    // step.
    if (fading_ && index == transition_) continue;
    if (t.from < 0 && t.to == playing && !t.toSelf) continue;
    if (t.from >= 0 && !ExitReached(t, source)) continue;
    if (!ConditionsHold(t, parameters)) continue;
    // Triggers are cleared only once the whole transition is accepted, so a candidate that fails
    // leaves them for the next one.
    for (const Controller::Condition& c : t.conditions)
      if (controller_.Parameters()[static_cast<size_t>(c.parameter)].type ==
          Controller::ParameterType::Trigger)
        parameters[static_cast<size_t>(c.parameter)] = 0;
    CrossFade(t.to, t.duration, t.offset, ++ids, index);
    return true;
  }
  return false;
}

// Any-state transitions are tried before the state's own, and at most one is taken per call.
void LayerPlayback::TakeTransitions(std::vector<float>& parameters, uint64_t& ids) {
  if (!fading_) {
    if (TryTransitions(layer_.anyStateTransitions, current_, parameters, ids)) return;
    TryTransitions(layer_.states[static_cast<size_t>(current_.state)].transitions, current_, parameters, ids);
    return;
  }
  // A fade started by code has no transition to permit interruption, so it runs to its end unless
  // code changes it.
  const auto interruption = transition_ >= 0
                                ? layer_.transitions[static_cast<size_t>(transition_)].interruption
                                : Controller::Interruption::None;
  if (interruption == Controller::Interruption::None) return;
  if (TryTransitions(layer_.anyStateTransitions, next_, parameters, ids)) return;
  const Play& from = interruption == Controller::Interruption::Source ? current_ : next_;
  // Once frozen, the source is a held pose whose clock has stopped, so its outgoing transitions
  // are not considered.
  if (from.state < 0 || (interruption == Controller::Interruption::Source && frozen_)) return;
  TryTransitions(layer_.states[static_cast<size_t>(from.state)].transitions, from, parameters, ids);
}

}  // namespace engine
