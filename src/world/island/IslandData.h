#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DynamicLoadingType.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {
class Assets;
}

// The island as a person edits it (content/island/*.json): land outlines with their heights,
// ramps between levels, sand paths, named sites and the rules that scatter small things.
struct IslandData {
  // A piece of land: a polygon in (x, z) with a height that is flat or follows a few points.
  struct Region {
    std::string name;
    int area = 0;
    std::vector<engine::Vec2> outline;
    float height = 0;
    // (x, z, y) points the top passes through; between them it is blended by distance.
    std::vector<engine::Vec3> heightPoints;
    // Land standing on other land: its cliffs end at this height. Without it, they hang in the sky.
    std::optional<float> base;
    std::vector<std::string> colors;
  };

  // A slope from `low` (on lower ground) up to `high` (on the edge of higher ground).
  struct Ramp {
    std::string name;
    engine::Vec2 low{0};
    engine::Vec2 high{0};
    float width = 4;
  };

  struct Path {
    float width = 2.4f;
    std::vector<engine::Vec2> points;
  };

  // One step of the layered cliff: from `top` to `bottom` metres under the edge, set in by `inset`.
  struct CliffBand {
    float top = 0;
    float bottom = 1;
    float inset = 0;
    float jitter = 0;
    std::string color;
  };

  struct Site {
    std::string name;
    engine::Vec2 position{0};
    std::optional<float> y;
    float yaw = 0;
    float radius = 0;
    // A crossing (bridges): the corridor's length along the yaw and its width.
    engine::Vec2 span{0};
    // The crossing keeps its edge walls: nobody may walk it (the prologue's breaking bridge).
    bool walled = false;
    // Open ground (a camp's field, an arena): small things may grow on it, clear of the centre.
    bool field = false;
    // A slot streamed with its ground cell (a tomb, mimic or relic dig): its kind and meta id.
    std::optional<DynamicLoadingType> kind;
    std::string metaId;
  };

  struct KeepClear {
    engine::Vec2 center{0};
    float radius = 0;
  };

  struct ScatterRule {
    std::string name;
    std::string metaId;
    DynamicLoadingType kind = DynamicLoadingType::Decoration;
    std::vector<std::string> regions;  // empty: every region
    std::optional<KeepClear> within;   // set: only inside this circle
    float density = 0.01f;             // per square metre
    float spacing = 2;                 // grid step of the candidates
    float footprint = 0.4f;            // nothing else within this of it
    float edge = 1.5f;                 // kept this far from land edges
    float noiseScale = 0;              // above 0: grows in clumps this many metres across
    bool onFields = false;             // may grow on field sites
  };

  struct Clouds {
    int count = 0;
    std::vector<std::string> models;
    engine::Vec2 depth{-40, -12};
    engine::Vec2 scale{2.5f, 4};
    float margin = 30;
  };

  uint32_t seed = 1;
  float cell = 2;
  int chunkCells = 16;
  std::vector<Region> regions;
  std::vector<Ramp> ramps;
  std::vector<Path> paths;
  std::string pathColor = "sand";
  std::string pathColorAlt = "sand_light";
  std::string rampColor = "sand_dark";
  std::vector<CliffBand> cliff;
  std::vector<Site> sites;
  // Slot meta id -> the decoration streamed at each such slot as its own look (a tomb's stone).
  std::map<std::string, std::string> slotScenery;
  std::vector<KeepClear> keepClear;
  std::vector<ScatterRule> scatter;
  Clouds clouds;

  // Reads content/island/shape, sites and scatter; errors name the file, path and reason.
  static IslandData Load(engine::Assets& assets);
  // The same from parsed files, for tools and tests.
  static IslandData Parse(const engine::Json& shape, const engine::Json& sites, const engine::Json& scatter,
                          const std::string& folder = "content/island");
};
