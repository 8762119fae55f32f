/*
 * Maps world positions to a grid of ground cells and decides on each update which of them are in
 * view. Awake builds one cell per entry of the terrain data and has to run before an update can
 * find a cell. Update derives index rectangles from the player and the camera rig, withdraws the
 * active cells outside them and brings in those inside. The set of active cells carries the state
 * from one update to the next.
 */
#include "world/terrain/GroundCellManager.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/SOCenter.h"
#include "shell/data/TerrainSo.h"
#include "world/area/XZQuadrilateral.h"
#include "world/island/IslandLayout.h"
#include "world/terrain/GroundCell.h"

GroundCellManager::GroundCellManager() = default;
GroundCellManager::~GroundCellManager() = default;

bool GroundCellManager::ByIndex::operator()(const GroundCell* a, const GroundCell* b) const {
  const Index2 i = a->Index(), j = b->Index();
  return i.X != j.X ? i.X < j.X : i.Y < j.Y;
}

// Cells are centred on multiples of 15: x = 22 gives 1.47 and so index 1, while the edges 7.5 and
// 22.5 give 0.5 and 1.5, which go to 0 and 2.
Index2 GroundCellManager::PosToIndex(engine::Vec3 position) {
  // nearbyint rounds halves to even under the default rounding mode.
  return {static_cast<int>(std::nearbyint(position.x / GROUND_CELL_SIZE)),
          static_cast<int>(std::nearbyint(position.z / GROUND_CELL_SIZE))};
}

engine::Vec3 GroundCellManager::IndexToPos(Index2 index) {
  return {GROUND_CELL_SIZE * static_cast<float>(index.X), 0, GROUND_CELL_SIZE * static_cast<float>(index.Y)};
}

void GroundCellManager::Awake(TerrainManager& terrainManager) {
  // The cells keep references into this data, so it is held in a member for as long as they live.
  terrain_ = std::make_unique<TerrainSo>(SOCenter::Instance().TerrainSo());
  // The island's scatter and slots join whatever the terrain table places itself.
  for (const IslandPlacement& placement : IslandLayout::Instance().Placements())
    terrain_->AddPlacement(placement.metaId, placement.kind, placement.position, placement.rotation);
  Awake(*terrain_, terrainManager);
}

void GroundCellManager::Awake(const TerrainSo& terrain, TerrainManager& terrainManager) {
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (const auto& [x, column] : terrain.GridRelatedLocationModelDict) {
    for (const auto& [y, model] : column) {
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // Without cells minX stays INT_MAX and maxX INT_MIN, so the array is left as constructed.
  if (minX <= maxX) groundCells = OffSetArray2<GroundCell*>(minX, maxX, minY, maxY);
  for (const auto& [x, column] : terrain.GridRelatedLocationModelDict) {
    for (const auto& [y, model] : column) {
      GroundCell& cell =
          *cells_.emplace_back(std::make_unique<GroundCell>(model, Index2{x, y}, terrainManager));
      groundCells.Set(x, y, &cell);
    }
  }

  groundArea.clear();
  // Slot 0 stays empty: area 0 is wherever no shape of area 1 contains the position.
  groundArea.emplace_back();
  groundArea.emplace_back().push_back(
      std::make_unique<XZQuadrilateral>(engine::Vec3(251, 0, 57.6f), engine::Vec3(60.7f, 0, 57.6f),
                                        engine::Vec3(-125.4f, 0, 114.4f), engine::Vec3(119, 0, 448)));
}

int GroundCellManager::PosToArea(engine::Vec3 position) const {
  if (groundArea.size() < 2) return 0;
  for (const std::unique_ptr<IContains>& shape : groundArea[1])
    if (shape->Contains(position)) return 1;
  return 0;
}

GroundCell* GroundCellManager::Cell(Index2 index) const {
  return groundCells.Get(index.X, index.Y);
}

GroundCellManager::Rect GroundCellManager::ViewAround(engine::Vec3 centre) {
  const float x = CameraHelper::XDeltaMax();
  return {PosToIndex({centre.x - x, 0, centre.z - (CameraHelper::ZCameraDeltaMin() + 10)}),
          PosToIndex({centre.x + x, 0, centre.z + CameraHelper::ZCameraDeltaMax()})};
}

void GroundCellManager::Update() {
  PlayerPresenter* player = CurrentPlayer();
  engine::Object* root = CameraHelper::CameraRoot();
  // Without a player the view follows the rig; with neither, the cells stay as they were.
  if (!player) {
    if (root) Update(root->Position(), std::nullopt);
    return;
  }
  std::optional<engine::Vec3> shown;
  if (root && !CameraHelper::IsFollowingPlayer()) shown = root->Position();
  Update(player->GetObject().Position(), shown);
}

void GroundCellManager::Update(engine::Vec3 player, std::optional<engine::Vec3> rigRoot) {
  Rect a = ViewAround(player);
  std::optional<Rect> b;
  if (rigRoot) {
    b = ViewAround(*rigRoot);
    // The rig's surroundings get the full view, and the player keeps only the cells within 5 m: at
    // x = 22 the span 17 to 27 gives columns 1 and 2.
    a = {PosToIndex(player - engine::Vec3(5, 0, 5)), PosToIndex(player + engine::Vec3(5, 0, 5))};
  }

  // Leaving comes before entering, so pieces given back to the pools can be taken again by the
  // entering cells.
  needRemoveKeys.clear();
  for (GroundCell* cell : activeGroundCellss) {
    if (a.Contains(cell->Index()) || (b && b->Contains(cell->Index()))) continue;
    cell->IsInView(false);
    needRemoveKeys.push_back(cell);
  }
  // Erased after the loop, since erasing the current cell inside it would invalidate the iterator.
  for (GroundCell* cell : needRemoveKeys) activeGroundCellss.erase(cell);

  BringIntoView(a);
  if (b) BringIntoView(*b);
}

void GroundCellManager::BringIntoView(const Rect& rect) {
  for (int x = rect.min.X; x <= rect.max.X; ++x) {
    for (int y = rect.min.Y; y <= rect.max.Y; ++y) {
      GroundCell* cell = groundCells.Get(x, y);
      if (!cell) continue;
      // A cell already in view ignores this and the set ignores a second insert, so the two
      // rectangles may overlap.
      cell->IsInView(true);
      activeGroundCellss.insert(cell);
    }
  }
}
