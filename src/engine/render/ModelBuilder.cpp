/*
 * Builds meshes from JSON lists of parts and caches them by key. Model() has Build() read and
 * check each part; the part becomes either a shape from Shape() or another model, for which
 * Model() is called again, and AppendPlaced() adds it to the result. building_ is the stack of
 * models under way and exposes one that includes itself. The checks count on Fail() not returning,
 * and a model that fails is not cached.
 */
#include "engine/render/ModelBuilder.h"

#include <algorithm>
#include <set>

#include "engine/render/Shapes.h"

namespace engine {
namespace {

// One entry of a model's parts, with the defaults for fields the JSON leaves out. It holds the
// fields of all shapes together; kShapeFields says which ones apply.
struct Part {
  std::string name;  // a label for whoever edits the file
  std::string shape;
  std::string model;
  std::string color;
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  Vec3 size{1};
  float bevel = 0;
  int sides = 0;
  float radius = 0.5f;
  std::vector<float> radii;
  float radiusTop = 0;
  float height = 1;
  std::vector<Vec2> profile;
  int detail = 1;
  float jitter = 0;
  int seed = 0;
};
BOOST_DESCRIBE_STRUCT(Part, (),
                      (name, shape, model, color, position, rotation, scale, size, bevel, sides, radius,
                       radii, radiusTop, height, profile, detail, jitter, seed))

const std::set<std::string, std::less<>> kPlacement{"name", "position", "rotation", "scale"};
// The fields each shape accepts besides its placement. The empty name stands for a part that
// includes a model. A new shape needs a row here as well as its branch in Shape().
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> kShapeFields{
    {"box", {"shape", "color", "size", "bevel"}},
    {"prism", {"shape", "color", "sides", "radius", "radii", "radiusTop", "height", "bevel"}},
    {"cylinder", {"shape", "color", "sides", "radius", "radii", "radiusTop", "height", "bevel"}},
    {"cone", {"shape", "color", "sides", "radius", "radii", "height", "bevel"}},
    {"lathe", {"shape", "color", "sides", "profile"}},
    {"sphere", {"shape", "color", "radius", "detail", "jitter", "seed"}},
    {"", {"model"}},
};

// Detail 3 is already 1280 triangles; more would blow the scene's budget.
constexpr int kMaxDetail = 3;
// From the game's far camera a small ball is a few pixels across and a narrow bevel less than
// one: finer facets there would only cost triangles, many times over in a crowd of figures.
constexpr float kPlainBallRadius = 0.08f;
constexpr float kCoarseBallRadius = 0.2f;
constexpr float kSmallestBevel = 0.01f;

// A radius of 0.5 at scale 0.3 is 0.15, so detail 3 drops to 1; at scale 0.1 it is 0.05 and drops
// to 0. Only the part's own scale counts, not that of a model including it.
int SeenDetail(const Part& part) {
  const float radius = part.radius * std::max({part.scale.x, part.scale.y, part.scale.z});
  if (radius < kPlainBallRadius) return 0;
  if (radius < kCoarseBallRadius) return std::min(part.detail, 1);
  return part.detail;
}

float SeenBevel(const Part& part) {
  return part.bevel < kSmallestBevel ? 0.f : part.bevel;
}
constexpr int kMaxSides = 48;

void CheckFields(const Json& j, const Part& part, const FieldContext& at) {
  // Equal emptiness means that both fields were given or neither was.
  if (part.shape.empty() == part.model.empty()) at.Fail("a part needs either \"shape\" or \"model\"");
  const auto shape = kShapeFields.find(part.shape);
  if (shape == kShapeFields.end()) at.Child("shape").Fail("unknown shape \"" + part.shape + "\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!kPlacement.count(it.key()) && !shape->second.count(it.key()))
      at.Child(it.key()).Fail(part.model.empty() ? "does not apply to a " + part.shape
                                                 : "does not apply to an included model");
  if (!part.shape.empty() && !j.contains("color")) at.Fail("a shape needs a \"color\"");
}

void Positive(float value, const FieldContext& at, const char* field) {
  // The negated comparison also refuses NaN, which value <= 0 would let through.
  if (!(value > 0)) at.Child(field).Fail("must be above zero");
}

int Sides(const Part& part, const FieldContext& at, int defaultSides) {
  // Zero stands for not given, so the shape's own default applies.
  const int sides = part.sides != 0 ? part.sides : defaultSides;
  if (sides < 3 || sides > kMaxSides) at.Child("sides").Fail("must be 3 to " + std::to_string(kMaxSides));
  return sides;
}

// Returns one radius per corner. A list of radii sets the number of corners itself; otherwise 6
// sides of radius 0.5 give six times 0.5.
std::vector<float> Corners(const Part& part, const FieldContext& at, int defaultSides) {
  if (!part.radii.empty()) {
    if (part.sides != 0) at.Child("sides").Fail("give either \"sides\" or \"radii\"");
    if (part.radii.size() < 3 || part.radii.size() > kMaxSides)
      at.Child("radii").Fail("needs 3 to " + std::to_string(kMaxSides) + " corners");
    for (size_t i = 0; i < part.radii.size(); ++i)
      Positive(part.radii[i], at.Child("radii"), std::to_string(i).c_str());
    return part.radii;
  }
  const int sides = Sides(part, at, defaultSides);
  Positive(part.radius, at, "radius");
  return std::vector<float>(static_cast<size_t>(sides), part.radius);
}

MeshData Shape(const Part& part, const Json& j, uint32_t color, const FieldContext& at) {
  if (part.bevel < 0) at.Child("bevel").Fail("must not be below zero");
  if (part.shape == "box") {
    for (int i = 0; i < 3; ++i) Positive(part.size[i], at.Child("size"), std::to_string(i).c_str());
    return shapes::Box(part.size, SeenBevel(part), color);
  }
  if (part.shape == "sphere") {
    Positive(part.radius, at, "radius");
    if (part.detail < 0 || part.detail > kMaxDetail)
      at.Child("detail").Fail("must be 0 to " + std::to_string(kMaxDetail));
    if (part.jitter < 0 || part.jitter >= 1) at.Child("jitter").Fail("must be at least 0 and below 1");
    return shapes::Sphere(part.radius, SeenDetail(part), part.jitter, static_cast<uint32_t>(part.seed),
                          color);
  }
  if (part.shape == "lathe") {
    if (part.profile.size() < 2) at.Child("profile").Fail("needs at least two [radius, y] points");
    for (size_t i = 0; i < part.profile.size(); ++i)
      if (part.profile[i].x < 0) at.Child("profile").Child(i).Fail("radius must not be below zero");
    return shapes::Lathe(part.profile, Sides(part, at, 10), color);
  }
  // Prism, cylinder and cone remain here, as CheckFields() has refused other names.
  Positive(part.height, at, "height");
  if (part.shape == "cone") return shapes::Cone(Corners(part, at, 8), part.height, SeenBevel(part), color);
  const std::vector<float> corners = Corners(part, at, part.shape == "prism" ? 6 : 12);
  if (part.radiusTop < 0 && j.contains("radiusTop")) at.Child("radiusTop").Fail("must not be below zero");
  const float widest = *std::max_element(corners.begin(), corners.end());
  // The top is a fraction of the widest corner: radiusTop 0.25 over 0.5 gives 0.5. The JSON is
  // asked because Part holds 0 both for an absent field, which means straight sides, and for a
  // given 0. Corners() has made sure that widest is above zero.
  const float taper = j.contains("radiusTop") ? part.radiusTop / widest : 1.f;
  return shapes::Prism(corners, taper, part.height, SeenBevel(part), color);
}

// Appends `part` placed by `transform`; a mirroring transform keeps faces outward.
void AppendPlaced(MeshData& mesh, const MeshData& part, const Mat4& transform) {
  const size_t first = mesh.indices.size();
  mesh.Append(part, transform);
  // Mirroring one axis makes the determinant negative and reverses the winding, so triangle 0, 1,
  // 2 becomes 0, 2, 1. Two mirrored axes cancel out and need no swap.
  if (glm::determinant(glm::mat3(transform)) < 0)
    for (size_t i = first; i + 2 < mesh.indices.size(); i += 3)
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

}  // namespace

ModelBuilder::ModelBuilder(Lookup lookup) : lookup_(std::move(lookup)) {}

std::string ModelBuilder::FileName(std::string_view key) {
  return "content/models/" + std::string(key) + ".json";
}

const Palette& ModelBuilder::Colors() {
  if (!palette_) {
    const Json* json = lookup_("palette");
    if (!json) throw ContentError(FileName("palette"), "", "the palette is missing");
    palette_ = Palette::Parse(*json, FileName("palette"));
  }
  return *palette_;
}

std::shared_ptr<const MeshData> ModelBuilder::Model(std::string_view key) {
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const Json* json = lookup_(key);
  if (!json) throw ContentError(FileName(key), "", "no such model");
  // Pushed before Build(), so that the models included below can see it.
  building_.emplace_back(key);
  std::shared_ptr<const MeshData> mesh;
  try {
    MeshData built = Build(*json, FileName(key));
    // Kept for the whole run: without the room that growing it left over.
    built.vertices.shrink_to_fit();
    built.indices.shrink_to_fit();
    mesh = std::make_shared<const MeshData>(std::move(built));
  } catch (...) {
    // A key left behind would make a later part that includes it look like a cycle.
    building_.pop_back();
    throw;
  }
  building_.pop_back();
  return cache_.emplace(std::string(key), std::move(mesh)).first->second;
}

MeshData ModelBuilder::Build(const Json& model, const std::string& file) {
  const FieldContext root{&file};
  if (!model.is_object()) root.Fail("expected an object with \"parts\"");
  for (auto it = model.begin(); it != model.end(); ++it)
    if (it.key() != "parts") root.Child(it.key()).Fail("unknown field");
  const FieldContext partsAt = root.Child("parts");
  const auto parts = model.find("parts");
  if (parts == model.end() || !parts->is_array() || parts->empty()) partsAt.Fail("expected a list of parts");

  MeshData mesh;
  for (size_t i = 0; i < parts->size(); ++i) {
    const FieldContext at = partsAt.Child(i);
    const Json& j = (*parts)[i];
    Part part;
    ReadDescribed(part, j, at);
    CheckFields(j, part, at);
    const Mat4 transform = Compose(part.position, Euler(part.rotation), part.scale);
    if (!part.model.empty()) {
      // If a includes b and b includes a, the stack holds a and b when a turns up again. Without
      // this the recursion would not end.
      if (std::find(building_.begin(), building_.end(), part.model) != building_.end())
        at.Child("model").Fail("\"" + part.model + "\" includes itself");
      // Asked here so that the error names the including field; Model() could only name the absent
      // file.
      if (!lookup_(part.model)) at.Child("model").Fail("unknown model \"" + part.model + "\"");
      // May build the included model first, while j and parts still point into this one's JSON, so
      // lookup_ must keep earlier results valid.
      AppendPlaced(mesh, *Model(part.model), transform);
      continue;
    }
    const auto color = Colors().Find(part.color);
    if (!color) at.Child("color").Fail("unknown palette colour \"" + part.color + "\"");
    AppendPlaced(mesh, Shape(part, j, *color, at), transform);
  }
  return mesh;
}

}  // namespace engine
