#pragma once
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "data/Index2.h"
#include "engine/core/Math.h"
#include "foundation/containers/OffSetArray2.h"

struct TerrainSo;
class GroundCell;
class IContains;
class TerrainManager;

// The 15 m ground grid. Once a frame it brings the cells around the player (and around the
// camera rig while it shows something else) into view and sends the others out of view.
class GroundCellManager {
 public:
  static constexpr float GROUND_CELL_SIZE = 15.0f;

  GroundCellManager();
  ~GroundCellManager();

  // Builds the grid from the game's terrain data and the island layout's placements, and the
  // ground areas.
  void Awake(TerrainManager& terrainManager);
  // The same from given data, which must outlive the grid. Terrain data without cells gives
  // an empty grid, so nothing streams.
  void Awake(const TerrainSo& terrain, TerrainManager& terrainManager);
  // From the player and the camera rig of the running game.
  void Update();
  // `rigRoot` is given while the rig shows somewhere other than the player.
  void Update(engine::Vec3 player, std::optional<engine::Vec3> rigRoot);

  // 1 inside the upper stretch of the island, else 0.
  int PosToArea(engine::Vec3 position) const;
  // x / 15 and z / 15 rounded in single precision, halves to the even neighbour.
  static Index2 PosToIndex(engine::Vec3 position);
  static engine::Vec3 IndexToPos(Index2 index);

  // The cell at `index`, or null for a hole or outside the grid.
  GroundCell* Cell(Index2 index) const;
  size_t InViewCount() const { return activeGroundCellss.size(); }

 private:
  struct Rect {
    Index2 min, max;
    bool Contains(Index2 i) const { return i.X >= min.X && i.X <= max.X && i.Y >= min.Y && i.Y <= max.Y; }
  };
  struct ByIndex {
    bool operator()(const GroundCell* a, const GroundCell* b) const;
  };
  static Rect ViewAround(engine::Vec3 centre);
  void BringIntoView(const Rect& rect);

  std::unique_ptr<TerrainSo> terrain_;
  std::vector<std::unique_ptr<GroundCell>> cells_;
  OffSetArray2<GroundCell*> groundCells;
  // Ordered by index, so cells leave view in the same order on every run.
  std::set<GroundCell*, ByIndex> activeGroundCellss;
  std::vector<GroundCell*> needRemoveKeys;
  std::vector<std::vector<std::unique_ptr<IContains>>> groundArea;
};
