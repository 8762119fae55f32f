#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BlendTree.h"
#include "engine/assets/FieldReader.h"

namespace engine {

// A stable number for a state name (FNV-1a), for comparing states without strings.
uint32_t StateHash(std::string_view name);

// The state machines of a figure, read from content/animations/controllers/<key>.json:
//   {"parameters": {"MoveY": "float", "MoveSpeed": {"type": "float", "default": 1}, "Chop": "trigger"},
//    "layers": [{"name": "Base", "default": "Move",
//      "states": [{"name": "Move", "blend": "1d", "parameter": "MoveY", "speedParameter": "MoveSpeed",
//                  "children": [{"threshold": 0, "clip": "Idle"}, {"threshold": 1, "clip": "Run"}]},
//                 {"name": "Chop", "clip": "Chop"}],
//      "transitions": [{"from": "any", "to": "Chop", "conditions": [{"parameter": "Chop"}], "duration":
//      0.05},
//                      {"from": "Chop", "to": "Move", "exitTime": 0.9, "duration": 0.15}]}]}
// A layer may be "additive", carry a "mask" (joints, each with everything below it) and a
// "weight"; a layer with "syncedLayer" plays the states of another layer, with its own clips
// in "motions": {"State": {"clip": ...}}, and fires no events of its own.
class AnimatorController {
 public:
  enum class ParameterType { Float, Int, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
  };

  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };
  struct Condition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float value = 0;
  };

  // Which other transitions may cut in while this one runs.
  enum class Interruption { None, Source, Destination };
  struct Transition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // normalised time of the source
    float duration = 0;             // seconds
    float offset = 0;               // normalised start time in the destination
    Interruption interruption = Interruption::None;
    bool toSelf = false;  // any-state transitions: may restart the state already playing
  };

  struct State {
    std::string name;
    uint32_t hash = 0;
    Motion motion;
    std::vector<std::string> clips;  // the clip keys the motion refers to
    float speed = 1;
    int speedParameter = -1;       // multiplies speed
    std::optional<bool> loop;      // else every clip's own flag
    std::vector<int> transitions;  // outgoing, by priority
  };

  struct Layer {
    std::string name;
    float weight = 1;
    bool additive = false;
    std::vector<std::string> mask;  // empty: the whole figure
    int syncedLayer = -1;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<int> anyStateTransitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
  };

  AnimatorController(const Json& json, const FieldContext& at);

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  int FindParameter(std::string_view name) const;
  const std::vector<Layer>& Layers() const { return layers_; }
  int FindLayer(std::string_view name) const;

 private:
  void ReadParameters(const Json& j, const FieldContext& at);
  Layer ReadLayer(const Json& j, const FieldContext& at);
  State ReadState(const Json& j, const FieldContext& at);
  Transition ReadTransition(const Json& j, const FieldContext& at, const Layer& layer);
  Condition ReadCondition(const Json& j, const FieldContext& at);
  void ReadSyncedMotions(const Json& j, const FieldContext& at, Layer& layer);
  int ParameterIndex(const Json& j, const FieldContext& at) const;

  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace engine
