#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/JointPose.h"
#include "engine/animation/LayerPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorController;

// Plays a controller's clips on the joints below its object: each joint is a child object
// whose local transform the clips drive. Events go to every enabled component of the
// object, after the frame's pose is written.
//   {"type": "Animator", "controller": "Hero", "overrides": {"Chop": "ChopHeavy"}}
class Animator : public Component {
 public:
  struct StateInfo {
    std::string name;  // empty when the layer plays nothing
    uint32_t hash = 0;
    double normalizedTime = 0;  // runs past 1, looping or not
    float length = 0;           // seconds of one cycle
    float speed = 0;            // the state's speed times its multiplier
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
  };

  // Multiplies the advance of every layer; 0 holds the pose (scrub with Play).
  float speed = 1;

  // Swaps the controller at once, also from inside an event; "" plays nothing. Layers
  // start in their default states and parameters take their defaults.
  void SetController(std::string_view key);
  const std::string& ControllerKey() const { return controller; }
  // Plays `replacement` wherever the controller plays `clip`, for this figure only; "" undoes.
  void OverrideClip(std::string_view clip, std::string_view replacement);

  // Cuts to a state at once; the current-state query shows it immediately. Layer -1 picks
  // the first layer that holds the state. A normalised time of 1 is the end pose.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Fades to a state over `duration` seconds; 0 is Play.
  void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);
  bool HasState(std::string_view state, int layer = -1) const;

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Set until a transition uses it up, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // During a fade, the state being left; the one fading in is GetNextState.
  StateInfo GetCurrentState(int layer = 0) const;
  StateInfo GetNextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  // Advances by `dt` seconds now, writes the pose and fires the events crossed. The frame
  // does this for active, enabled animators; call it yourself on a disabled one.
  void Update(float dt);
  // Goes back to the default states and parameters, as on reactivation, and finds joints
  // that were replaced. Parts hung on later are found by themselves.
  void Rebind();
  // A joint or socket below the animator's object, by name ("rightHand", "head").
  Object* FindJoint(std::string_view name) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    std::string path;
    Handle<Object> object;
    JointPose rest;
    // One past the count of hierarchy changes when a search last found nothing; 0 when due.
    uint64_t missedAt = 0;
  };
  struct LayerRun {
    StateClips clips;
    std::unique_ptr<LayerPlayback> playback;
    std::vector<char> mask;  // per binding
    float weight = 1;
    Pose pose;
  };

  void Build();
  void ResolveClips();
  void Bind();
  void Resolve(size_t binding);
  void Reset();
  int FindParameter(std::string_view name, const char* use) const;
  int LayerOf(std::string_view state, int layer) const;
  StateInfo Info(const LayerRun& run, const LayerPlayback::Play& play) const;
  void SyncMirrors(int layer);
  const LayerRun& TimelineOf(int layer) const;
  float SampleState(const LayerRun& run, const LayerPlayback::Play& play, Pose& out);
  void EvaluateLayer(LayerRun& run);
  void WritePose();
  void Dispatch(const std::vector<std::pair<int, LayerPlayback::Fired>>& fired);

  // Loaded from content under these names.
  std::string controller;
  std::map<std::string, std::string> overrides;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::unique_ptr<LayerRun>> layers_;
  std::vector<float> parameters_;
  std::vector<Binding> bindings_;
  std::map<const AnimationClip*, std::vector<int>> trackBindings_;
  Pose rest_;
  Pose result_;
  Pose source_;
  Pose target_;
  Pose leaf_;
  PoseAccumulator accumulator_;
  uint64_t playIds_ = 0;
  uint64_t resets_ = 0;
  bool wasDisabled_ = false;
  mutable std::set<std::string, std::less<>> reported_;

  BOOST_DESCRIBE_CLASS(Animator, (Component), (speed), (), (controller, overrides))
};

}  // namespace engine
