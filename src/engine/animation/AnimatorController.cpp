/*
 * Reads a controller from JSON into lists of parameters, layers, states and transitions that refer
 * to each other by index. The order of reading matters: parameters come first because motions,
 * speeds and conditions look them up, layers follow in file order because a synced layer names an
 * earlier one, and within a layer the states precede the default and the transitions. Bad input
 * ends in a Fail on the context of the field at fault.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/KnownFields.h"

namespace engine {

namespace {

std::string Text(const Json& j, const FieldContext& at) {
  std::string s;
  ReadField(s, j, at);
  return s;
}

// Maps a name in the file to its value. If none matches, the error lists the choices, as in:
// expected one of "override", "additive". There is no value to return then, so this relies on Fail
// not returning.
template <class T>
T Pick(const Json& j, const FieldContext& at, std::initializer_list<std::pair<const char*, T>> names) {
  const std::string name = j.is_string() ? j.get<std::string>() : "";
  for (const auto& [n, v] : names)
    if (name == n) return v;
  std::string list;
  for (const auto& [n, v] : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  at.Fail("expected one of " + list);
}

}  // namespace

// The 32-bit FNV-1a hash of the name's bytes, with the multiplication wrapping around. Two names
// can share a hash, so equal hashes do not prove equal names.
uint32_t StateHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast gives bytes above 127 the same hash whether char is signed or not.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Returns the first match or -1. ReadLayer refuses duplicate names, so the first match is the only
// one.
int AnimatorController::Layer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorController::AnimatorController(const Json& json, const FieldContext& at) {
  CheckKnownFields(json, at, "a controller", {"parameters", "layers"});
  if (json.contains("parameters")) ReadParameters(json["parameters"], at.Child("parameters"));
  const FieldContext layersAt = at.Child("layers");
  if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty())
    layersAt.Fail("a controller needs a list of layers");
  const Json& layers = json["layers"];
  // Each layer is appended only after it has been read, so while ReadLayer runs layers_ holds just
  // the earlier ones.
  for (size_t i = 0; i < layers.size(); ++i) layers_.push_back(ReadLayer(layers[i], layersAt.Child(i)));
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimatorController::ReadParameters(const Json& j, const FieldContext& at) {
  if (!j.is_object()) at.Fail("expected an object of parameters by name");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldContext here = at.Child(it.key());
    Parameter p;
    p.name = it.key();
    // A parameter is written either as "speed": "float" or as "speed": {"type": "float",
    // "default": 1.5}. The reference may bind to a temporary copy, which then lives until the end
    // of this iteration. An object without a type is refused by Pick.
    const Json& type = it.value().is_object() ? it.value().value("type", Json()) : it.value();
    const FieldContext typeAt = it.value().is_object() ? here.Child("type") : here;
    p.type = Pick<ParameterType>(type, typeAt,
                                 {{"float", ParameterType::Float},
                                  {"int", ParameterType::Int},
                                  {"bool", ParameterType::Bool},
                                  {"trigger", ParameterType::Trigger}});
    if (it.value().is_object()) {
      CheckKnownFields(it.value(), here, "a parameter", {"type", "default"});
      if (it.value().contains("default")) {
        const Json& value = it.value()["default"];
        // Values are floats at run time, so true becomes 1 and false 0, as in Animator::SetBool.
        if (value.is_boolean())
          p.defaultValue = value.get<bool>() ? 1.f : 0.f;
        else
          ReadField(p.defaultValue, value, here.Child("default"));
      }
    }
    // The position in this list is the parameter's index everywhere else; Animator::Reset fills
    // its values in the same order.
    parameters_.push_back(p);
  }
}

// Turns a parameter's name into its index and fails on an unknown one, so the callers can index
// parameters_ with the result unchecked.
int AnimatorController::ParameterIndex(const Json& j, const FieldContext& at) const {
  const std::string name = Text(j, at);
  const int index = FindParameter(name);
  if (index < 0) at.Fail("no parameter \"" + name + "\"");
  return index;
}

AnimatorController::Layer AnimatorController::ReadLayer(const Json& j, const FieldContext& at) {
  CheckKnownFields(
      j, at, "a layer",
      {"name", "weight", "blending", "mask", "default", "states", "transitions", "syncedLayer", "motions"});
  Layer layer;
  // The layer is not in the list yet, so the size is its own index: an unnamed third layer becomes
  // "Layer2".
  layer.name =
      j.contains("name") ? Text(j["name"], at.Child("name")) : "Layer" + std::to_string(layers_.size());
  if (j.contains("weight")) ReadField(layer.weight, j["weight"], at.Child("weight"));
  if (j.contains("blending"))
    layer.additive =
        Pick<bool>(j["blending"], at.Child("blending"), {{"override", false}, {"additive", true}});
  if (j.contains("mask")) ReadField(layer.mask, j["mask"], at.Child("mask"));

  if (j.contains("syncedLayer")) {
    const std::string source = Text(j["syncedLayer"], at.Child("syncedLayer"));
    layer.syncedLayer = FindLayer(source);
    // A chain of synced layers is refused because the animator follows syncedLayer one step only.
    // The index is tested first, as -1 cannot be looked up.
    if (layer.syncedLayer < 0 || layers_[static_cast<size_t>(layer.syncedLayer)].syncedLayer >= 0)
      at.Child("syncedLayer").Fail("expected the name of an earlier layer that is not synced itself");
    if (j.contains("states") || j.contains("transitions") || j.contains("default"))
      at.Fail("a synced layer takes its states from its source");
    const Layer& from = layers_[static_cast<size_t>(layer.syncedLayer)];
    // The states are copied so that their motions can be replaced here alone. Their transition
    // indices still count into the source's list; this layer's own list stays empty.
    layer.states = from.states;
    layer.defaultState = from.defaultState;
    if (j.contains("motions")) ReadSyncedMotions(j["motions"], at.Child("motions"), layer);
    return layer;
  }
  if (j.contains("motions")) at.Child("motions").Fail("only a synced layer replaces motions");

  const FieldContext statesAt = at.Child("states");
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    statesAt.Fail("a layer needs a list of states");
  for (size_t i = 0; i < j["states"].size(); ++i) {
    State state = ReadState(j["states"][i], statesAt.Child(i));
    // Names have to be unique because FindState returns the first match, and a second state of
    // that name could not be reached.
    if (layer.FindState(state.name) >= 0) statesAt.Child(i).Child("name").Fail("two states have this name");
    layer.states.push_back(std::move(state));
  }
  if (j.contains("default")) {
    const std::string name = Text(j["default"], at.Child("default"));
    layer.defaultState = layer.FindState(name);
    if (layer.defaultState < 0) at.Child("default").Fail("no state \"" + name + "\" in this layer");
  }
  if (j.contains("transitions")) {
    const Json& list = j["transitions"];
    const FieldContext listAt = at.Child("transitions");
    if (!list.is_array()) listAt.Fail("expected a list of transitions");
    for (size_t i = 0; i < list.size(); ++i) {
      Transition t = ReadTransition(list[i], listAt.Child(i), layer);
      // Taken before the push, so it is the place the transition is about to get. States and the
      // any-state list hold these indices in file order.
      const int index = static_cast<int>(layer.transitions.size());
      if (t.from < 0)
        layer.anyStateTransitions.push_back(index);
      else
        layer.states[static_cast<size_t>(t.from)].transitions.push_back(index);
      layer.transitions.push_back(std::move(t));
    }
  }
  return layer;
}

// Gives a synced layer its own motions for the states named; the others keep the source's. Name,
// hash, speed and loop of a replaced state stay as copied.
void AnimatorController::ReadSyncedMotions(const Json& j, const FieldContext& at, Layer& layer) {
  if (!j.is_object()) at.Fail("expected an object of motions by state name");
  auto parameter = [this](const Json& p, const FieldContext& a) { return ParameterIndex(p, a); };
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldContext here = at.Child(it.key());
    const int index = layer.FindState(it.key());
    if (index < 0) here.Fail("the source layer has no such state");
    CheckKnownFields(it.value(), here, "a motion", {"clip", "blend", "parameter", "parameters", "children"});
    State& state = layer.states[static_cast<size_t>(index)];
    // The copied keys belong to the source's motion; the list must hold only those of the new one.
    state.clips.clear();
    state.motion = ReadMotion(it.value(), here, state.clips, parameter);
  }
}

AnimatorController::State AnimatorController::ReadState(const Json& j, const FieldContext& at) {
  CheckKnownFields(
      j, at, "a state",
      {"name", "clip", "blend", "parameter", "parameters", "children", "speed", "speedParameter", "loop"});
  State state;
  if (!j.contains("name")) at.Fail("a state needs a \"name\"");
  state.name = Text(j["name"], at.Child("name"));
  state.hash = StateHash(state.name);
  auto parameter = [this](const Json& p, const FieldContext& a) { return ParameterIndex(p, a); };
  // The motion's fields sit directly in the state's object, so the whole object is passed on. The
  // callback lets ReadMotion turn parameter names into indices.
  state.motion = ReadMotion(j, at, state.clips, parameter);
  if (j.contains("speed")) ReadField(state.speed, j["speed"], at.Child("speed"));
  if (j.contains("speedParameter")) {
    state.speedParameter = ParameterIndex(j["speedParameter"], at.Child("speedParameter"));
    // The index is valid here, since ParameterIndex has already failed on an unknown name.
    if (parameters_[static_cast<size_t>(state.speedParameter)].type != ParameterType::Float)
      at.Child("speedParameter").Fail("the speed parameter must be a float");
  }
  if (j.contains("loop")) {
    bool loop = false;
    ReadField(loop, j["loop"], at.Child("loop"));
    // Written only when the file sets it; otherwise the state keeps its initial value.
    state.loop = loop;
  }
  return state;
}

// The layer must already hold all its states, since both ends are stored as indices into them.
AnimatorController::Transition AnimatorController::ReadTransition(const Json& j, const FieldContext& at,
                                                                  const Layer& layer) {
  CheckKnownFields(j, at, "a transition",
                   {"from", "to", "conditions", "exitTime", "duration", "offset", "interruption", "toSelf"});
  Transition t;
  auto stateIndex = [&](const char* key) {
    if (!j.contains(key)) at.Fail(std::string("a transition needs \"") + key + "\"");
    const std::string name = Text(j[key], at.Child(key));
    const int index = layer.FindState(name);
    if (index < 0) at.Child(key).Fail("no state \"" + name + "\" in this layer");
    return index;
  };
  // "any" is a reserved word in "from" and is stored as -1. A state with that name could be a
  // target but not a source.
  const bool fromAny = j.contains("from") && j["from"] == "any";
  t.from = fromAny ? -1 : stateIndex("from");
  t.to = stateIndex("to");
  if (j.contains("conditions")) {
    const Json& list = j["conditions"];
    if (!list.is_array()) at.Child("conditions").Fail("expected a list of conditions");
    for (size_t i = 0; i < list.size(); ++i)
      t.conditions.push_back(ReadCondition(list[i], at.Child("conditions").Child(i)));
  }
  if (j.contains("exitTime")) {
    float exit = 0;
    ReadField(exit, j["exitTime"], at.Child("exitTime"));
    // Zero is allowed; only negative times are refused.
    if (exit < 0) at.Child("exitTime").Fail("the exit time must not be negative");
    t.exitTime = exit;
  }
  // Without either one, nothing would say when the transition is due.
  if (t.conditions.empty() && !t.exitTime) at.Fail("a transition needs conditions or an exit time");
  if (fromAny && t.exitTime) at.Child("exitTime").Fail("an any-state transition has no exit time");
  if (j.contains("duration")) ReadField(t.duration, j["duration"], at.Child("duration"));
  if (t.duration < 0) at.Child("duration").Fail("the duration must not be negative");
  if (j.contains("offset")) ReadField(t.offset, j["offset"], at.Child("offset"));
  if (j.contains("interruption"))
    t.interruption = Pick<Interruption>(j["interruption"], at.Child("interruption"),
                                        {{"none", Interruption::None},
                                         {"source", Interruption::Source},
                                         {"destination", Interruption::Destination}});
  if (j.contains("toSelf")) ReadField(t.toSelf, j["toSelf"], at.Child("toSelf"));
  return t;
}

AnimatorController::Condition AnimatorController::ReadCondition(const Json& j, const FieldContext& at) {
  CheckKnownFields(j, at, "a condition", {"parameter", "mode", "value"});
  Condition c;
  if (!j.contains("parameter")) at.Fail("a condition needs a \"parameter\"");
  c.parameter = ParameterIndex(j["parameter"], at.Child("parameter"));
  const ParameterType type = parameters_[static_cast<size_t>(c.parameter)].type;
  // Bools and triggers are tested for being set, ints and floats are compared with a value. The
  // type decides which modes are allowed.
  const bool switchLike = type == ParameterType::Bool || type == ParameterType::Trigger;
  if (j.contains("mode")) {
    c.mode = Pick<ConditionMode>(j["mode"], at.Child("mode"),
                                 {{"if", ConditionMode::If},
                                  {"ifNot", ConditionMode::IfNot},
                                  {"greater", ConditionMode::Greater},
                                  {"less", ConditionMode::Less},
                                  {"equals", ConditionMode::Equals},
                                  {"notEquals", ConditionMode::NotEquals}});
  } else if (!switchLike) {
    at.Fail("a number condition needs a \"mode\"");
  }
  const bool compares = c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot;
  // Both sides being equal means a mismatch: "greater" on a bool gives true and true, "if" on an
  // int gives false and false. "greater" on an int gives true and false and passes.
  if (compares == switchLike)
    at.Child("mode").Fail(switchLike ? "expected \"if\" or \"ifNot\"" : "expected a comparison");
  // A float that is computed or moved in steps seldom hits a value exactly, so only ints may be
  // tested for equality.
  if (type == ParameterType::Float && (c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEquals))
    at.Child("mode").Fail("compare floats with \"greater\" or \"less\"");
  if (compares) {
    if (!j.contains("value")) at.Fail("a comparison needs a \"value\"");
    ReadField(c.value, j["value"], at.Child("value"));
  }
  if (type == ParameterType::Trigger && c.mode == ConditionMode::IfNot)
    at.Child("mode").Fail("a trigger is only tested with \"if\"");
  return c;
}

}  // namespace engine
