/*
 * Checks the builder that turns JSON lists of parts into meshes: triangle counts, extents, models
 * included in other models, the wording of errors and the palette. Descriptions come from a
 * Catalogue, whose builder fetches them by key from a map in memory. Tests of a single shape go
 * through BuildOne and then judge the mesh by its bounds or with ExpectFlatAndOutward. Tests of
 * includes, errors and colours fill a Catalogue themselves, and do so before the first call that
 * reads from it.
 */
#include "engine/render/ModelBuilder.h"

#include <gtest/gtest.h>
#include <set>

#include "engine/assets/ContentError.h"

namespace {

using engine::Json;
using engine::MeshData;
using engine::ModelBuilder;
using engine::Vec3;

// A catalogue in memory: key -> description, plus the palette.
struct Catalogue {
  // The transparent comparator lets find take the string_view key as it is, without making a
  // std::string.
  std::map<std::string, Json, std::less<>> files{
      {"palette", Json::parse(R"({"leaf": "#4caf50", "bark": "#8d5a3b"})")}};
  // Counts the fetches, so that a test can tell a remembered model from one read again.
  int lookups = 0;
  // The lambda holds this Catalogue's address, so the builder reads the files of this very object
  // and must not outlive it. Pointers into the map stay good when a test adds entries, because map
  // nodes do not move.
  ModelBuilder builder{[this](std::string_view key) -> const Json* {
    ++lookups;
    auto it = files.find(key);
    return it == files.end() ? nullptr : &it->second;
  }};
};

// The catalogue dies on return, so the mesh comes back by value. The part is pasted in as the only
// element of "parts" and must be a whole JSON object.
MeshData BuildOne(const std::string& part) {
  Catalogue catalogue;
  return catalogue.builder.Build(Json::parse(R"({"parts": [)" + part + "]}"), "test.json");
}

// k is 0 to 2; corner 1 of triangle 2, for example, reads indices[7].
Vec3 Corner(const MeshData& m, size_t triangle, int k) {
  return m.vertices[m.indices[triangle * 3 + static_cast<size_t>(k)]].position;
}

// Every triangle has its own vertices, its normal is its face's, and for a convex solid that
// face looks away from the middle.
void ExpectFlatAndOutward(const MeshData& m, bool convex) {
  Vec3 lo, hi;
  m.Bounds(lo, hi);
  // The middle of the bounding box rather than the mean of the vertices, which would drift towards
  // finely divided areas.
  const Vec3 centre = (lo + hi) / 2.f;
  std::set<uint32_t> seen;
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    const Vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c = Corner(m, t, 2);
    // The winding a, b, c gives the direction. A triangle without area gives NaN here, and as
    // comparisons with NaN are false, it fails the checks below too.
    const Vec3 face = glm::normalize(glm::cross(b - a, c - a));
    for (int k = 0; k < 3; ++k) {
      const uint32_t index = m.indices[t * 3 + static_cast<size_t>(k)];
      // insert reports false for an index already met, whether in this triangle or an earlier one.
      EXPECT_TRUE(seen.insert(index).second) << "triangle " << t << " shares a vertex";
      // A unit normal may lean about 2.5 degrees from the face at most; a normal that is clearly
      // too short fails as well.
      EXPECT_GT(glm::dot(m.vertices[index].normal, face), 0.999f) << "triangle " << t;
    }
    if (convex) {
      EXPECT_GT(glm::dot(face, (a + b + c) / 3.f - centre), 0) << "triangle " << t << " faces inward";
    }
  }
}

TEST(ModelBuilder, ShapesHaveTheirTriangleCountsAndFaceOutward) {
  struct Case {
    const char* part;
    size_t triangles;
    // False skips the outward check: on a dented solid a sound face may look towards the middle.
    bool convex;
  };
  // The counts follow from the geometry. A bevelled box has 6 faces and 12 edge strips of two
  // triangles each, plus 8 corners: 12 + 24 + 8 = 44. Five radii give 10 side triangles and 5 per
  // cap, 20 in all. The first lathe starts and ends on the axis, so 8 sides give 8 + 16 + 8 = 32.
  // Each level of sphere detail splits a triangle in four: 20 * 4 * 4 = 320.
  const Case cases[] = {
      {R"({"shape": "box", "size": [1, 2, 3], "color": "leaf"})", 12, true},
      {R"({"shape": "box", "size": [1, 2, 3], "bevel": 0.1, "color": "leaf"})", 44, true},
      {R"({"shape": "prism", "radius": 1, "height": 2, "color": "leaf"})", 24, true},
      {R"({"shape": "prism", "radius": 1, "height": 2, "bevel": 0.1, "color": "leaf"})", 48, true},
      {R"({"shape": "cylinder", "radius": 1, "radiusTop": 0.5, "height": 2, "color": "leaf"})", 48, true},
      {R"({"shape": "prism", "radii": [1, 1.4, 0.8, 1.2, 0.9], "radiusTop": 1.6, "height": 1, "color": "leaf"})",
       20, false},
      {R"({"shape": "cone", "sides": 7, "radius": 1, "height": 2, "color": "leaf"})", 14, true},
      {R"({"shape": "cone", "sides": 7, "radius": 1, "height": 2, "bevel": 0.1, "color": "leaf"})", 28, true},
      {R"({"shape": "lathe", "sides": 8, "profile": [[0, 0], [0.4, 0.1], [0.3, 0.6], [0, 0.7]], "color": "leaf"})",
       32, true},
      // Drawn top to bottom and open at both ends: capped, and still outward.
      {R"({"shape": "lathe", "sides": 8, "profile": [[0.3, 0.6], [0.4, 0.1]], "color": "leaf"})", 32, true},
      {R"({"shape": "sphere", "radius": 1, "detail": 0, "color": "leaf"})", 20, true},
      {R"({"shape": "sphere", "radius": 1, "detail": 2, "jitter": 0.05, "color": "leaf"})", 320, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    const MeshData m = BuildOne(c.part);
    EXPECT_EQ(m.TriangleCount(), c.triangles);
    ExpectFlatAndOutward(m, c.convex);
  }
}

TEST(ModelBuilder, ShapesKeepTheirExtents) {
  struct Case {
    const char* part;
    Vec3 lo, hi;
  };
  // A bevel cuts into a shape and never enlarges it, even at 5 on a box 0.4 high. The four-sided
  // prism has its corners at 45 degrees, hence 0.7071 for radius 1, and stands on y = 0, while box
  // and sphere are centred on the origin.
  const Case cases[] = {
      {R"({"shape": "box", "size": [1, 0.4, 2], "bevel": 0.1, "color": "leaf"})",
       {-0.5, -0.2, -1},
       {0.5, 0.2, 1}},
      {R"({"shape": "box", "size": [1, 0.4, 2], "bevel": 5, "color": "leaf"})",
       {-0.5, -0.2, -1},
       {0.5, 0.2, 1}},
      {R"({"shape": "prism", "sides": 4, "radius": 1, "height": 3, "bevel": 0.2, "color": "leaf"})",
       {-0.7071f, 0, -0.7071f},
       {0.7071f, 3, 0.7071f}},
      {R"({"shape": "sphere", "radius": 2, "detail": 1, "color": "leaf"})", {-2, -2, -2}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Vec3 lo, hi;
    BuildOne(c.part).Bounds(lo, hi);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(lo[i], c.lo[i], 2e-3f);
      EXPECT_NEAR(hi[i], c.hi[i], 2e-3f);
    }
  }
}

TEST(ModelBuilder, IncludesArePlacedAndBuiltOnce) {
  Catalogue c;
  c.files["post"] = Json::parse(R"({"parts": [{"shape": "box", "size": [0.2, 1, 0.2], "color": "bark",
                                                "position": [0, 0.5, 0]}]})");
  // The scale of -1 mirrors the third post, which reverses its winding; normals and index order
  // must still agree afterwards.
  c.files["fence"] = Json::parse(R"({"parts": [
      {"model": "post", "position": [-1, 0, 0]},
      {"model": "post", "position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2},
      {"model": "post", "position": [3, 0, 0], "scale": [-1, 1, 1]}]})");
  const auto fence = c.builder.Model("fence");
  EXPECT_EQ(fence->TriangleCount(), 36u);
  Vec3 lo, hi;
  fence->Bounds(lo, hi);
  // The middle post lies along -x (z turned 90 degrees), twice as long: from x = -1 to 1.
  EXPECT_NEAR(lo.x, -1.1f, 1e-4f);
  // The third post reaches furthest right: its centre at 3 plus half its width, 0.1.
  EXPECT_NEAR(hi.x, 3.1f, 1e-4f);
  // The lowest point belongs to the middle post, whose half width of 0.1 is doubled and turned to
  // lie along y.
  EXPECT_NEAR(lo.y, -0.2f, 1e-4f);
  EXPECT_NEAR(hi.y, 1.0f, 1e-4f);
  ExpectFlatAndOutward(*fence, false);
  const int lookups = c.lookups;
  // Compares pointers: the second request must return the same mesh, not an equal one. The post
  // was built as part of the fence, so it needs no lookup either.
  EXPECT_EQ(c.builder.Model("fence"), fence);
  EXPECT_EQ(c.builder.Model("post")->TriangleCount(), 12u);
  EXPECT_EQ(c.lookups, lookups);
}

TEST(ModelBuilder, BadInputNamesFilePathAndReason) {
  struct Case {
    const char* model;
    const char* message;
  };
  // Each message holds the file, the path inside it with parts counted from 0, and the reason.
  // When an included model is at fault, its own file is named and not the one that includes it.
  const Case cases[] = {
      {R"({"parts": [{"shape": "box", "color": "leaf"}, {"shape": "box", "color": "lef"}]})",
       R"(content/models/tree.json: /parts/1/color: unknown palette colour "lef")"},
      {R"({"parts": [{"shape": "pyramid", "color": "leaf"}]})",
       R"(content/models/tree.json: /parts/0/shape: unknown shape "pyramid")"},
      {R"({"parts": [{"shape": "box", "color": "leaf", "postion": [0, 1, 0]}]})",
       "content/models/tree.json: /parts/0/postion: unknown field"},
      {R"({"parts": [{"shape": "sphere", "color": "leaf", "sides": 5}]})",
       "content/models/tree.json: /parts/0/sides: does not apply to a sphere"},
      {R"({"parts": [{"shape": "prism", "color": "leaf", "sides": 2}]})",
       "content/models/tree.json: /parts/0/sides: must be 3 to 48"},
      {R"({"parts": [{"shape": "box", "color": "leaf", "size": [1, "2", 1]}]})",
       "content/models/tree.json: /parts/0/size/1: expected a number"},
      {R"({"parts": [{"model": "bush"}]})",
       R"(content/models/tree.json: /parts/0/model: unknown model "bush")"},
      {R"({"parts": [{"model": "tree"}]})",
       R"(content/models/tree.json: /parts/0/model: "tree" includes itself)"},
      {R"({"parts": [{"model": "broken"}]})",
       "content/models/broken.json: /parts/0: a shape needs a \"color\""},
      {R"({"part": []})", "content/models/tree.json: /part: unknown field"},
  };
  for (const Case& c : cases) {
    Catalogue catalogue;
    catalogue.files["tree"] = Json::parse(c.model);
    catalogue.files["broken"] = Json::parse(R"({"parts": [{"shape": "box"}]})");
    try {
      catalogue.builder.Model("tree");
      // Without this line, input that is wrongly accepted would pass the test unnoticed.
      ADD_FAILURE() << "no error for " << c.model;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ModelBuilder, BadPaletteEntryNamesThePaletteFile) {
  Catalogue c;
  c.files["palette"] = Json::parse(R"({"leaf": "#4caf50", "sky": "blue"})");
  // The tree uses only the good colour, so the error shows that the whole palette is checked.
  c.files["tree"] = Json::parse(R"({"parts": [{"shape": "box", "color": "leaf"}]})");
  // The inner catch checks the text and throws again, so that EXPECT_THROW can check the type; it
  // also fails if nothing is thrown.
  EXPECT_THROW(
      {
        try {
          c.builder.Model("tree");
        } catch (const engine::ContentError& e) {
          EXPECT_STREQ(e.what(),
                       R"(content/models/palette.json: /sky: "blue" is not a colour like "#7ccf4a")");
          throw;
        }
      },
      engine::ContentError);
}

TEST(ModelBuilder, PaletteColoursAreRgbaWithRedLowest) {
  Catalogue c;
  // #8d5a3b is stored with red 8D in the lowest byte, then 5A and 3B, and full alpha FF on top.
  EXPECT_EQ(c.builder.Colors().Find("bark"), 0xFF3B5A8Du);
  EXPECT_FALSE(c.builder.Colors().Find("sky"));
}

}  // namespace
