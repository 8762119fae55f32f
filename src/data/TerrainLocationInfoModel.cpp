/*
 * Builds the two shapes of an enemy location: where its enemies move, and the wider area of
 * camera-rig positions around its spawn points. The wider one is kept in generateArea after the
 * first call that has spawn points, so later changes to the location do not reach it.
 */
#include "data/TerrainLocationInfoModel.h"

#include <algorithm>

#include "shell/camera/CameraHelper.h"

std::shared_ptr<IContains> TerrainLocationInfoModel::MovementArea() const {
  if (IsCircleArea) return std::make_shared<::XZCircular>(XZCircular);
  return std::make_shared<::XZQuadrilateral>(XZQuadrilateral);
}

std::shared_ptr<IContains> TerrainLocationInfoModel::GenerateArea() {
  if (generateArea) return generateArea;
  // This result is not kept, so spawn points added later still count on the next call.
  if (LocationInfoModels.empty()) {
    if (IsCircleArea) return std::make_shared<::XZCircular>(XZCircular.Center, XZCircular.Radius + 4);
    return std::make_shared<::XZQuadrilateral>(XZQuadrilateral);
  }
  const float zn = CameraHelper::ZCameraDeltaMin();
  const float zf = CameraHelper::ZCameraDeltaMax();
  const float xd = CameraHelper::XDeltaMax();
  const float oz = CameraHelper::RelativelyPositionNormal.z;
  const float e = CameraHelper::ExtraBoarderLength;

  engine::Vec3 p1, p2, p3, p4;
  // The movement area pushed out by 2 on each side; a circle becomes its bounding square, so
  // centre (0, 0) and radius 5 give corners at -7 and 7.
  if (IsCircleArea) {
    const engine::Vec3 c = XZCircular.Center;
    const float r = XZCircular.Radius + 2;
    p1 = {c.x - r, 0, c.z - r};
    p2 = {c.x - r, 0, c.z + r};
    p3 = {c.x + r, 0, c.z + r};
    p4 = {c.x + r, 0, c.z - r};
  } else {
    p1 = XZQuadrilateral.P1 + engine::Vec3(-2, 0, -2);
    p2 = XZQuadrilateral.P2 + engine::Vec3(-2, 0, 2);
    p3 = XZQuadrilateral.P3 + engine::Vec3(2, 0, 2);
    p4 = XZQuadrilateral.P4 + engine::Vec3(2, 0, -2);
  }

  const engine::Vec3 first = LocationInfoModels.front().Position;
  float sx0 = first.x, sx1 = first.x, sz0 = first.z, sz1 = first.z, sy = first.y;
  for (const GameConstant::TerrainLocationInfo& spawn : LocationInfoModels) {
    sx0 = std::min(sx0, spawn.Position.x);
    sx1 = std::max(sx1, spawn.Position.x);
    sz0 = std::min(sz0, spawn.Position.z);
    sz1 = std::max(sz1, spawn.Position.z);
    sy = std::min(sy, spawn.Position.y);
  }
  const float left = sx0 - xd - e;
  const float right = sx1 + xd + e;
  // A spawn point is in view while its z minus (rig z + oz) lies between zn and zf, so zf sets the
  // near edge and zn the far one. With a spawn at z 0, oz -10, zn -5, zf 20 and e 1, the rig range
  // is -11 to 16.
  const float near = sz0 - zf - oz - e;
  const float far = sz1 - zn - oz + e;
  generateArea =
      std::make_shared<::XZQuadrilateral>(engine::Vec3(std::min(p1.x, left), sy, std::min(p1.z, near)),
                                          engine::Vec3(std::min(p2.x, left), sy, std::max(p2.z, far)),
                                          engine::Vec3(std::max(p3.x, right), sy, std::max(p3.z, far)),
                                          engine::Vec3(std::max(p4.x, right), sy, std::min(p4.z, near)));
  return generateArea;
}
