#pragma once
#include "data/Index2.h"
#include "engine/time/CancellationToken.h"

struct GroundLocationMetaModel;
class TerrainManager;

// One 15 m cell of the ground grid. Coming into view starts the task that hands its objects
// to their managers a few a frame; leaving view ends that task and withdraws them all at once.
class GroundCell {
 public:
  GroundCell(const GroundLocationMetaModel& locationMetaModel, Index2 index, TerrainManager& terrain);
  ~GroundCell();
  GroundCell(const GroundCell&) = delete;
  GroundCell& operator=(const GroundCell&) = delete;

  const GroundLocationMetaModel& LocationMetaModel() const { return locationMetaModel_; }
  Index2 Index() const { return index_; }
  bool IsInView() const { return isInView_; }
  // Setting the value it already has does nothing.
  void IsInView(bool inView);

 private:
  const GroundLocationMetaModel& locationMetaModel_;
  Index2 index_;
  TerrainManager& terrain_;
  bool isInView_ = false;
  engine::CancellationToken enterTask_;
};
