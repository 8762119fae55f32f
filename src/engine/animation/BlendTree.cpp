/*
 * Turns a JSON description of a motion into a tree and, at play time, spreads a weight down that
 * tree onto a flat list of clip weights. ReadMotion numbers the clips while it recurses, and Weigh
 * follows the same tree to add each leaf's share at its number. The reader enforces what the
 * weighing code relies on: blends have at least one child, and 1d thresholds never decrease.
 */
#include "engine/animation/BlendTree.h"

#include <algorithm>

#include "engine/animation/KnownFields.h"

namespace engine {

namespace {

// Finds the two neighbouring children around the value and splits the weight linearly between
// them. Outside the threshold range the end child takes all of it, so nothing is extrapolated.
void Weigh1D(const Motion& m, float value, float weight, const std::vector<float>& parameters,
             std::vector<float>& weights) {
  const auto& c = m.children;
  if (value <= c.front().threshold) return c.front().motion.Weigh(parameters, weight, weights);
  if (value >= c.back().threshold) return c.back().motion.Weigh(parameters, weight, weights);
  for (size_t i = 0; i + 1 < c.size(); ++i) {
    const float a = c[i].threshold;
    const float b = c[i + 1].threshold;
    if (value > b) continue;
    // With thresholds 0 and 2 and a value of 0.5, t is 0.25: the lower child gets 0.75 of the
    // weight and the upper one 0.25.
    const float t = b > a ? (value - a) / (b - a) : 1;
    c[i].motion.Weigh(parameters, weight * (1 - t), weights);
    c[i + 1].motion.Weigh(parameters, weight * t, weights);
    return;
  }
}

// Gradient band interpolation: each child loses influence as the point moves past it
// towards any other child; the result is normalised.
void Weigh2D(const Motion& m, Vec2 point, float weight, const std::vector<float>& parameters,
             std::vector<float>& weights) {
  const auto& c = m.children;
  std::vector<float> influence(c.size(), 1);
  float total = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    for (size_t j = 0; j < c.size(); ++j) {
      if (i == j) continue;
      const Vec2 edge = c[j].position - c[i].position;
      const float length2 = glm::dot(edge, edge);
      // Children at the same position have no direction between them and would divide by zero, so
      // they do not reduce each other.
      if (length2 <= 0) continue;
      // h is 1 at child i and falls to 0 at child j. For children at (0,0), (1,0) and (0,1) and
      // the point (0.25,0.25), the influences are 0.75, 0.25 and 0.25, which normalise to 0.6, 0.2
      // and 0.2.
      const float h = 1 - glm::dot(point - c[i].position, edge) / length2;
      influence[i] = std::min(influence[i], std::clamp(h, 0.f, 1.f));
    }
    total += influence[i];
  }
  // With no influence left there is nothing to divide by, so the first child takes the whole
  // weight.
  if (total <= 0) return c.front().motion.Weigh(parameters, weight, weights);
  for (size_t i = 0; i < c.size(); ++i)
    if (influence[i] > 0) c[i].motion.Weigh(parameters, weight * influence[i] / total, weights);
}

}  // namespace

// Adds to the weights and never clears them, so the caller passes a zeroed list with one entry per
// clip. Children receive already scaled weights, which keeps the sum equal to the weight given at
// the top.
void Motion::Weigh(const std::vector<float>& parameters, float weight, std::vector<float>& weights) const {
  if (weight <= 0) return;
  switch (kind) {
    case Kind::None:
      return;
    case Kind::Clip:
      weights[static_cast<size_t>(clip)] += weight;
      return;
    case Kind::Blend1D:
      return Weigh1D(*this, parameters[static_cast<size_t>(parameterX)], weight, parameters, weights);
    case Kind::Blend2D:
      return Weigh2D(
          *this, {parameters[static_cast<size_t>(parameterX)], parameters[static_cast<size_t>(parameterY)]},
          weight, parameters, weights);
  }
}

Motion ReadMotion(const Json& j, const FieldContext& at, std::vector<std::string>& clips,
                  const std::function<int(const Json&, const FieldContext&)>& parameter) {
  Motion m;
  if (j.contains("clip")) {
    m.kind = Motion::Kind::Clip;
    std::string key;
    ReadField(key, j["clip"], at.Child("clip"));
    // The index is taken before the push. A key used twice gets two entries, each with its own
    // weight.
    m.clip = static_cast<int>(clips.size());
    clips.push_back(key);
    return m;
  }
  // A motion with neither a clip nor a blend stays Kind::None and adds no weight.
  if (!j.contains("blend")) return m;
  const std::string type = j["blend"].is_string() ? j["blend"].get<std::string>() : "";
  if (type != "1d" && type != "2d") at.Child("blend").Fail("expected \"1d\" or \"2d\"");
  const bool twoD = type == "2d";
  m.kind = twoD ? Motion::Kind::Blend2D : Motion::Kind::Blend1D;
  if (twoD) {
    const Json& names = j.contains("parameters") ? j["parameters"] : Json();
    if (!names.is_array() || names.size() != 2) at.Child("parameters").Fail("expected two parameter names");
    m.parameterX = parameter(names[0], at.Child("parameters").Child(size_t{0}));
    m.parameterY = parameter(names[1], at.Child("parameters").Child(size_t{1}));
  } else {
    if (!j.contains("parameter")) at.Fail("a 1d blend needs a \"parameter\"");
    m.parameterX = parameter(j["parameter"], at.Child("parameter"));
  }
  const FieldContext childrenAt = at.Child("children");
  if (!j.contains("children") || !j["children"].is_array() || j["children"].empty())
    childrenAt.Fail("a blend needs a list of children");
  const Json& children = j["children"];
  for (size_t i = 0; i < children.size(); ++i) {
    const FieldContext childAt = childrenAt.Child(i);
    const Json& child = children[i];
    Motion::Child c;
    if (twoD) {
      CheckKnownFields(child, childAt, "a motion",
                       {"position", "clip", "blend", "parameter", "parameters", "children"});
      if (!child.contains("position")) childAt.Fail("a 2d child needs a \"position\"");
      ReadField(c.position, child["position"], childAt.Child("position"));
    } else {
      CheckKnownFields(child, childAt, "a motion",
                       {"threshold", "clip", "blend", "parameter", "parameters", "children"});
      if (!child.contains("threshold")) childAt.Fail("a 1d child needs a \"threshold\"");
      ReadField(c.threshold, child["threshold"], childAt.Child("threshold"));
      if (!m.children.empty() && c.threshold < m.children.back().threshold)
        childAt.Child("threshold").Fail("thresholds must not decrease");
    }
    // Children append to the same clip list, so indices are unique across the whole tree, not just
    // within one blend.
    c.motion = ReadMotion(child, childAt, clips, parameter);
    m.children.push_back(std::move(c));
  }
  return m;
}

}  // namespace engine
