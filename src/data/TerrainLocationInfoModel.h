#pragma once
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "shell/GameConstant.h"
#include "world/area/XZCircular.h"
#include "world/area/XZQuadrilateral.h"

// An enemy location: its spawn points and the area its enemies move in (a circle, or a convex
// quadrilateral ordered lower-left, upper-left, upper-right, lower-right on the x-z plane).
struct TerrainLocationInfoModel {
  std::vector<GameConstant::TerrainLocationInfo> LocationInfoModels;
  bool IsCircleArea = false;
  ::XZQuadrilateral XZQuadrilateral;
  ::XZCircular XZCircular;

  // A fresh copy of the movement shape on each call.
  std::shared_ptr<IContains> MovementArea() const;
  // The camera-rig positions from which a spawn point can be seen, joined with the movement
  // area. Worked out once, with the camera values of that moment, when there are spawn points.
  std::shared_ptr<IContains> GenerateArea();

 private:
  std::shared_ptr<IContains> generateArea;
};
BOOST_DESCRIBE_STRUCT(TerrainLocationInfoModel, (),
                      (LocationInfoModels, IsCircleArea, XZQuadrilateral, XZCircular))
