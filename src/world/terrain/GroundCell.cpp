/*
 * Turns each change of a cell's visibility into one start of the enter task or one exit call.
 */
#include "world/terrain/GroundCell.h"

#include "world/terrain/TerrainManager.h"

GroundCell::GroundCell(const GroundLocationMetaModel& locationMetaModel, Index2 index,
                       TerrainManager& terrain)
    : locationMetaModel_(locationMetaModel), index_(index), terrain_(terrain) {}

GroundCell::~GroundCell() {
  // The task holds a reference to this cell, so it must not outlive it.
  enterTask_.Cancel();
}

void GroundCell::IsInView(bool inView) {
  if (inView == isInView_) return;
  isInView_ = inView;
  if (inView) {
    enterTask_ = engine::CancellationToken();
    terrain_.OnGroundCellEnterView(locationMetaModel_, *this).CancelWith(enterTask_);
  } else {
    // Cancelled first, so the task places nothing after the exit call has withdrawn the objects.
    enterTask_.Cancel();
    terrain_.OnGroundCellExitView(locationMetaModel_);
  }
}
