/*
 * Turns the states of a controller into joint transforms. Setup runs in a fixed order:
 * ResolveClips picks the clips of each state, Bind gives each distinct track path one binding
 * index, and Reset creates the playbacks. Poses, masks and rest_ are all indexed by binding.
 * Update then steps the layers, evaluates a pose for each, stacks these on the rest pose, writes
 * the joints and hands out events last.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/HierarchyChanges.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(Animator);

namespace {

JointPose LocalPose(const Object& o) {
  return {o.LocalPosition(), o.LocalRotation(), o.LocalScale()};
}

void Apply(Object& o, const JointPose& pose) {
  o.SetLocalPosition(pose.position);
  o.SetLocalRotation(pose.rotation);
  o.SetLocalScale(pose.scale);
}

}  // namespace

void Animator::OnCreate() {
  Ctx().GetAnimation().Add(*this);
  if (!controller.empty()) Build();
}

void Animator::OnEnable() {
  // The first enabling keeps what OnCreate built; only a return from being disabled rebinds and
  // restarts the layers.
  if (wasDisabled_) Rebind();
  wasDisabled_ = false;
}

void Animator::OnDisable() {
  wasDisabled_ = true;
}

void Animator::SetController(std::string_view key) {
  controller = std::string(key);
  Build();
}

void Animator::OverrideClip(std::string_view clip, std::string_view replacement) {
  if (replacement.empty())
    overrides.erase(std::string(clip));
  else
    overrides[std::string(clip)] = std::string(replacement);
  // Clips and bindings are redone without Reset, so playbacks, times and parameters carry on
  // through the swap.
  if (!controller_) return;
  ResolveClips();
  Bind();
}

void Animator::Build() {
  // The old playbacks were built on the old controller, so they go before it is released.
  layers_.clear();
  trackBindings_.clear();
  controller_ = controller.empty() ? nullptr : Ctx().GetAnimation().Controller(controller);
  if (!controller_) {
    // With no layers left, Bind finds no tracks and puts the previously driven joints back to
    // rest. Raising resets_ makes a Dispatch in progress stop.
    Bind();
    parameters_.clear();
    ++resets_;
    return;
  }
  for (size_t i = 0; i < controller_->Layers().size(); ++i) layers_.push_back(std::make_unique<LayerRun>());
  ResolveClips();
  Bind();
  Reset();
}

void Animator::ResolveClips() {
  AnimationSystem& system = Ctx().GetAnimation();
  for (size_t l = 0; l < layers_.size(); ++l) {
    const auto& states = controller_->Layers()[l].states;
    StateClips& clips = layers_[l]->clips;
    clips.resize(states.size());
    for (size_t s = 0; s < states.size(); ++s) {
      clips[s].clear();
      for (const std::string& key : states[s].clips) {
        const auto it = overrides.find(key);
        clips[s].push_back(&system.Clip(it != overrides.end() ? it->second : key));
      }
    }
  }
}

void Animator::Bind() {
  std::map<std::string, Binding, std::less<>> known;
  // Old bindings are kept by path so that their rest pose survives. The joints may stand in an
  // animated pose by now, and reading them again would take that pose for the rest.
  for (Binding& b : bindings_) known.emplace(b.path, std::move(b));
  bindings_.clear();
  trackBindings_.clear();
  std::map<std::string, int, std::less<>> byPath;
  for (const auto& run : layers_)
    for (const auto& stateClips : run->clips)
      for (const AnimationClip* clip : stateClips) {
        // Tracks map the same way wherever a clip is used, so a clip shared by several states or
        // layers is bound once.
        if (trackBindings_.count(clip)) continue;
        std::vector<int>& tracks = trackBindings_[clip];
        for (const AnimationClip::Track& track : clip->Tracks()) {
          // Equal paths share one binding. If clip A has tracks hip and knee and clip B has knee
          // and head, the bindings are hip 0, knee 1, head 2, and B maps to {1, 2}.
          auto [it, added] = byPath.emplace(track.path, static_cast<int>(bindings_.size()));
          if (added) {
            const auto old = known.find(track.path);
            bindings_.push_back(old != known.end() ? std::move(old->second)
                                                   : Binding{track.path, nullptr, {}});
          }
          tracks.push_back(it->second);
        }
      }
  // Joints the new clips leave alone go back to how they stood.
  for (auto& [path, old] : known)
    if (Object* o = old.object.Get(); o && !byPath.count(path)) Apply(*o, old.rest);
  rest_.assign(bindings_.size(), JointPose{});
  for (auto& run : layers_) run->mask.assign(bindings_.size(), 0);
  for (size_t b = 0; b < bindings_.size(); ++b) Resolve(b);
}

// Finds a binding's object, when it has none yet: props may be hung on joints later.
void Animator::Resolve(size_t b) {
  Binding& binding = bindings_[b];
  Object& self = GetObject();
  if (!binding.object) {
    const std::string& path = binding.path;
    Object* found = path.empty() || path == "." ? &self : self.Find(path);
    // Only a bare name falls back to a search through the descendants; a path with a slash has to
    // match as written.
    if (!found && path.find('/') == std::string::npos) found = self.FindDescendant(path);
    if (!found) {
      // A joint that Bind could not find keeps the mask value 0, so WritePose passes over it.
      binding.missedAt = Ctx().Single<HierarchyChanges>().count + 1;
      return;
    }
    binding.missedAt = 0;
    binding.object = found;
    // Taken only when a new object is found, before a pose is written to it through this binding.
    binding.rest = LocalPose(*found);
  }
  rest_[b] = binding.rest;
  for (size_t l = 0; l < layers_.size(); ++l) {
    // An empty mask takes in every joint. Otherwise a joint counts when it or an ancestor below
    // the animator's object is named: with "spine" in the mask, a hand under the spine is in and a
    // leg beside it is out. The walk stops before the animator's own object, so its name has no
    // effect.
    const auto& mask = controller_->Layers()[l].mask;
    bool inside = mask.empty();
    for (const Object* o = binding.object.Get(); !inside && o && o != &self; o = o->Parent())
      inside = std::find(mask.begin(), mask.end(), o->Name()) != mask.end();
    layers_[l]->mask[b] = inside ? 1 : 0;
  }
}

void Animator::Reset() {
  ++resets_;
  parameters_.clear();
  for (const auto& p : controller_->Parameters()) parameters_.push_back(p.defaultValue);
  for (size_t l = 0; l < layers_.size(); ++l) {
    const auto& def = controller_->Layers()[l];
    LayerRun& run = *layers_[l];
    run.weight = def.weight;
    run.playback = std::make_unique<LayerPlayback>(*controller_, static_cast<int>(l), run.clips);
    run.playback->lastPose = rest_;
    // The controller only lets a layer sync to an earlier one, so going in order means the
    // source's playback already exists and has started when it is mirrored.
    if (def.syncedLayer < 0)
      run.playback->Start(def.defaultState, 0, ++playIds_);
    else
      run.playback->Mirror(*layers_[static_cast<size_t>(def.syncedLayer)]->playback);
  }
}

void Animator::Rebind() {
  if (!controller_) return;
  // Bind resolves each binding at once, whatever missedAt says, so joints whose objects are gone
  // are searched for again here.
  Bind();
  Reset();
}

Object* Animator::FindJoint(std::string_view name) const {
  return GetObject().FindDescendant(name);
}

// Gives the layer whose timeline holds the state, or -1 without a controller, layer or state that
// fits. A synced layer is replaced by its source, since playing happens there. A negative layer
// searches the unsynced ones in order; synced layers hold copies of the same states and would add
// nothing.
int Animator::LayerOf(std::string_view state, int layer) const {
  if (!controller_) return -1;
  const auto& layers = controller_->Layers();
  if (layer >= 0) {
    if (layer >= static_cast<int>(layers.size())) return -1;
    const int source = layers[static_cast<size_t>(layer)].syncedLayer;
    if (source >= 0) layer = source;
    return layers[static_cast<size_t>(layer)].FindState(state) >= 0 ? layer : -1;
  }
  for (size_t l = 0; l < layers.size(); ++l)
    if (layers[l].syncedLayer < 0 && layers[l].FindState(state) >= 0) return static_cast<int>(l);
  return -1;
}

bool Animator::HasState(std::string_view state, int layer) const {
  return LayerOf(state, layer) >= 0;
}

// Has to follow each change to a source playback, or the layers synced to it would show the old
// state.
void Animator::SyncMirrors(int layer) {
  const auto& layers = controller_->Layers();
  for (size_t l = 0; l < layers.size(); ++l)
    if (layers[l].syncedLayer == layer)
      layers_[l]->playback->Mirror(*layers_[static_cast<size_t>(layer)]->playback);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  const int l = LayerOf(state, layer);
  if (l < 0) {
    LogError("{}: the animator has no state \"{}\"{}", GetObject().Name(), state,
             layer >= 0 ? fmt::format(" on layer {}", layer) : "");
    return;
  }
  LayerPlayback& playback = *layers_[static_cast<size_t>(l)]->playback;
  playback.CrossFade(controller_->Layers()[static_cast<size_t>(l)].FindState(state), duration, normalizedTime,
                     ++playIds_);
  SyncMirrors(l);
}

int Animator::FindParameter(std::string_view name, const char* use) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  // The set remembers unknown names, so a call repeated every frame logs one error per name and
  // animator. It is mutable because the getters are const.
  if (index < 0 && reported_.insert(std::string(name)).second)
    LogError("{}: the animator has no parameter \"{}\" to {}", GetObject().Name(), name, use);
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  // Parameters of all types are stored as floats, and the other setters end here. Whole numbers
  // are exact up to 16777216; 16777217 would be stored as 16777216.
  if (const int i = FindParameter(name, "set"); i >= 0) parameters_[static_cast<size_t>(i)] = value;
}

void Animator::SetInt(std::string_view name, int value) {
  SetFloat(name, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value) {
  SetFloat(name, value ? 1.f : 0.f);
}

void Animator::SetTrigger(std::string_view name) {
  SetFloat(name, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  SetFloat(name, 0);
}

float Animator::GetFloat(std::string_view name) const {
  const int i = FindParameter(name, "read");
  return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.f;
}

int Animator::GetInt(std::string_view name) const {
  // Rounds to the nearest whole number, so a float parameter at 2.6 reads as 3.
  return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::GetBool(std::string_view name) const {
  return GetFloat(name) != 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

int Animator::LayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}

float Animator::LayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)]->weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount())
    layers_[static_cast<size_t>(layer)]->weight = std::clamp(weight, 0.f, 1.f);
}

// The layer index must already be in range. For a synced layer the state queries therefore
// describe the source, with the source's clips and length.
const Animator::LayerRun& Animator::TimelineOf(int layer) const {
  const int source = controller_->Layers()[static_cast<size_t>(layer)].syncedLayer;
  return *layers_[static_cast<size_t>(source >= 0 ? source : layer)];
}

Animator::StateInfo Animator::Info(const LayerRun& run, const LayerPlayback::Play& play) const {
  StateInfo info;
  // A negative state means that nothing plays; the caller gets the defaults with an empty name.
  if (play.state < 0) return info;
  const LayerPlayback& playback = *run.playback;
  const auto& state = playback.Layer().states[static_cast<size_t>(play.state)];
  info.name = state.name;
  info.hash = state.hash;
  info.normalizedTime = play.time;
  info.length = playback.Length(play.state, parameters_);
  info.speed = playback.Speed(play.state, parameters_);
  info.loop = playback.Loop(play.state);
  return info;
}

Animator::StateInfo Animator::GetCurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = TimelineOf(layer);
  return Info(run, run.playback->Current());
}

Animator::StateInfo Animator::GetNextState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = TimelineOf(layer);
  return run.playback->Fading() ? Info(run, run.playback->Next()) : StateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && TimelineOf(layer).playback->Fading();
}

void Animator::Update(float dt) {
  if (!controller_) return;
  const float step = dt * speed;
  std::vector<std::pair<int, LayerPlayback::Fired>> fired;
  std::vector<LayerPlayback::Fired> layerFired;
  for (size_t l = 0; l < layers_.size(); ++l) {
    // Synced layers do not advance by themselves but copy their source after its step, so an event
    // fires once, from the source.
    if (controller_->Layers()[l].syncedLayer >= 0) continue;
    layerFired.clear();
    layers_[l]->playback->Step(step, parameters_, playIds_, true, layerFired);
    for (auto& f : layerFired) fired.emplace_back(static_cast<int>(l), std::move(f));
    SyncMirrors(static_cast<int>(l));
  }
  // A joint missing from this figure is looked for again only once the hierarchy has changed.
  const uint64_t* changes = nullptr;
  for (size_t b = 0; b < bindings_.size(); ++b) {
    if (bindings_[b].object) continue;
    // The count is fetched only when a joint is missing, so a complete figure skips the lookup.
    if (!changes) changes = &Ctx().Single<HierarchyChanges>().count;
    // If a search fails while the count is 7, it stores 8. The joint is skipped while 8 equals 7 +
    // 1, and searched for again once the count reaches 8, as 8 differs from 9.
    if (bindings_[b].missedAt != *changes + 1) Resolve(b);
  }
  for (auto& run : layers_) EvaluateLayer(*run);
  WritePose();
  Dispatch(fired);
}

// Fills `out` and returns its coverage: 1 when some clip has weight, 0 when nothing plays, in
// which case `out` is the rest pose. Joints that the clips have no track for stay at rest.
float Animator::SampleState(const LayerRun& run, const LayerPlayback::Play& play, Pose& out) {
  out = rest_;
  if (play.state < 0) return 0;
  const LayerPlayback& playback = *run.playback;
  const std::vector<float> weights = playback.Weights(play.state, parameters_);
  const bool loop = playback.Loop(play.state);
  const auto& clips = run.clips[static_cast<size_t>(play.state)];
  auto sample = [&](size_t i, Pose& into) {
    const AnimationClip& clip = *clips[i];
    const float time = clip.TimeAt(play.time, loop);
    const std::vector<int>& tracks = trackBindings_[&clip];
    for (size_t k = 0; k < tracks.size(); ++k)
      clip.Tracks()[k].Sample(time, into[static_cast<size_t>(tracks[k])]);
  };
  const size_t used =
      static_cast<size_t>(std::count_if(weights.begin(), weights.end(), [](float w) { return w > 0; }));
  if (used == 0) return 0;
  // One weighted clip is sampled straight into `out`. Weights {0, 1, 0} take this path with index
  // 1; {0, 0.4, 0.6} go through the accumulator.
  if (used == 1) {
    sample(static_cast<size_t>(std::find_if(weights.begin(), weights.end(), [](float w) { return w > 0; }) -
                               weights.begin()),
           out);
    return 1;
  }
  accumulator_.Reset(rest_.size());
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // Each clip starts from rest again, or joints moved only by the previous clip would leak into
    // this one.
    leaf_ = rest_;
    sample(i, leaf_);
    accumulator_.Add(leaf_, weights[i]);
  }
  accumulator_.Finish(out);
  return 1;
}

void Animator::EvaluateLayer(LayerRun& run) {
  LayerPlayback& playback = *run.playback;
  float coverage = 0;
  if (!playback.Fading()) {
    coverage = SampleState(run, playback.Current(), run.pose);
  } else {
    float from = 0;
    if (playback.FromFrozen()) {
      // The bindings may have changed since the pose was frozen. If the sizes differ its entries
      // no longer line up with the joints, so the fade starts from rest with no coverage.
      const bool fits = playback.FrozenPose().size() == rest_.size();
      source_ = fits ? playback.FrozenPose() : rest_;
      from = fits ? playback.FrozenCoverage() : 0;
    } else {
      from = SampleState(run, playback.Current(), source_);
    }
    const float to = SampleState(run, playback.Next(), target_);
    const float w = playback.FadeWeight();
    coverage = from * (1 - w) + to * w;
    // A side without coverage is left out of the mix and lowers the coverage instead. Fading from
    // an empty state into a clip at w 0.25 gives the clip's full pose with coverage 0.25, and
    // WritePose blends it by that amount. Mixing with rest here as well would weaken it twice.
    if (from <= 0)
      run.pose = target_;
    else if (to <= 0)
      run.pose = source_;
    else {
      run.pose.resize(rest_.size());
      for (size_t b = 0; b < rest_.size(); ++b) run.pose[b] = Mix(source_[b], target_[b], w);
    }
  }
  playback.lastPose = run.pose;
  // WritePose multiplies the layer's weight by this, so layers are evaluated before it runs.
  playback.lastCoverage = coverage;
}

void Animator::WritePose() {
  result_ = rest_;
  for (size_t l = 0; l < layers_.size(); ++l) {
    const LayerRun& run = *layers_[l];
    // The weight loaded from the controller is not clamped as in SetLayerWeight, so the product is
    // capped here.
    const float w = std::min(run.weight * run.playback->lastCoverage, 1.f);
    if (w <= 0) continue;
    const bool additive = controller_->Layers()[l].additive;
    for (size_t b = 0; b < result_.size(); ++b) {
      if (!run.mask[b]) continue;
      // Later layers cover earlier ones. Two override layers at 0.5 leave a position made of a
      // quarter rest, a quarter first layer and half second layer. An additive layer adds its
      // difference from rest instead.
      result_[b] =
          additive ? AddDifference(result_[b], run.pose[b], rest_[b], w) : Mix(result_[b], run.pose[b], w);
    }
  }
  for (size_t b = 0; b < bindings_.size(); ++b)
    if (Object* joint = bindings_[b].object.Get()) Apply(*joint, result_[b]);
}

// Handlers may play, swap the controller or destroy things; events of a play they cut stay quiet.
void Animator::Dispatch(const std::vector<std::pair<int, LayerPlayback::Fired>>& fired) {
  if (fired.empty()) return;
  const uint64_t resets = resets_;
  std::vector<uint64_t> changes;
  for (const auto& run : layers_) changes.push_back(run->playback->Changes());
  for (const auto& [layer, f] : fired) {
    // Tested before the layer is indexed, because a handler may have swapped in a controller with
    // fewer layers.
    if (resets_ != resets) return;
    if (layers_[static_cast<size_t>(layer)]->playback->Changes() != changes[static_cast<size_t>(layer)])
      continue;
    // Components are gathered again for each event and asked just before the call, so one that an
    // earlier handler disabled is skipped.
    for (Component* c : GetObject().GetAll<Component>())
      if (c->Enabled()) c->OnAnimationEvent(f.event);
  }
}

}  // namespace engine
