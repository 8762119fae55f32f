/*
 * Makes a copy of the game content with ten times the scatter density, then scatters both islands
 * and reports the two placement counts and their ratio.
 */
#include <cmath>
#include <fstream>

#include "Measure.h"
#include "Measures.h"
#include "world/island/IslandData.h"
#include "world/island/IslandScatter.h"
#include "world/island/IslandShape.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

size_t Placements(const fs::path& content) {
  const fs::path island = content / "island";
  const IslandData data = IslandData::Parse(Read(island / "shape.json"), Read(island / "sites.json"),
                                            Read(island / "scatter.json"), "content/island");
  return ScatterIsland(IslandShape(data)).size();
}

}  // namespace

// Ten times the density on a grid of candidates a third as wide apart, with footprints to match,
// so that spacing and crowding let the ten times stand.
nlohmann::json MakeDenseContent(const fs::path& source, const fs::path& folder) {
  // Whatever the target folder held is deleted, so it must never be the source or hold anything
  // worth keeping.
  fs::remove_all(folder);
  fs::copy(source, folder, fs::copy_options::recursive);
  const fs::path file = folder / "island" / "scatter.json";
  nlohmann::ordered_json scatter;
  {
    std::ifstream in(file);
    scatter = nlohmann::ordered_json::parse(in);
  }
  const double shrink = std::sqrt(10.0);
  for (nlohmann::ordered_json& rule : scatter["rules"]) {
    rule["density"] = rule["density"].get<double>() * 10;
    // Spacing is a length, so ten times the candidates per area needs a division by the root of
    // ten: 2 becomes 0.63. The floor turns 0.6 into 0.25 instead of 0.19.
    rule["spacing"] = std::max(0.25, rule["spacing"].get<double>() / shrink);
    if (rule.contains("footprint")) rule["footprint"] = rule["footprint"].get<double>() / shrink;
  }
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Placements reads it.
  std::ofstream(file) << scatter.dump(1);
  const size_t normal = Placements(source), dense = Placements(folder);
  return {{"placements", normal},
          {"dense_placements", dense},
          {"ratio", Round(static_cast<double>(dense) / static_cast<double>(normal), 2)}};
}

}  // namespace bench
