#pragma once
#include <boost/describe.hpp>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraProjection { Perspective, Orthographic };
BOOST_DESCRIBE_ENUM(CameraProjection, Perspective, Orthographic)

// How a camera starts its picture: the sky gradient, a flat colour, only a fresh depth buffer
// (drawing over cameras below it), or nothing at all.
enum class CameraClear { Sky, Color, DepthOnly, Nothing };
BOOST_DESCRIBE_ENUM(CameraClear, Sky, Color, DepthOnly, Nothing)

// Looks along its object's +z with +y up. Cameras draw in order of `depth`, lowest first, each
// into its `viewport` (x, y, width, height as fractions of the screen, origin bottom left).
// Disabling the component stops it drawing anything, its world canvases included.
class Camera : public Component {
 public:
  CameraProjection projection = CameraProjection::Perspective;
  float fieldOfView = 40;       // vertical, degrees
  float orthographicSize = 10;  // half the visible height, metres
  float nearClip = 0.3f;
  float farClip = 400;
  // Object layers this camera sees: bit n for layer n.
  uint32_t cullingMask = ~0u;
  int depth = 0;
  CameraClear clear = CameraClear::Sky;
  Vec4 clearColor{0.4f, 0.7f, 1, 1};
  Vec4 viewport{0, 0, 1, 1};
  // The sky: zenith, horizon and below the horizon (what shows under a floating island).
  Vec3 skyTop{0.27f, 0.56f, 0.93f};
  Vec3 skyHorizon{0.70f, 0.87f, 0.98f};
  Vec3 skyBottom{0.55f, 0.76f, 0.95f};
  // Distance haze fades geometry toward the horizon colour between these distances.
  bool haze = true;
  float hazeStart = 60;
  float hazeEnd = 260;
  // Draws after the screen canvases, over them, with no shadows: a 3D thing shown inside a dialog.
  bool overScreenUi = false;

  bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
  // World to view: camera at the origin looking along +z, still left-handed.
  Mat4 View() const;
  // View to GL clip space for a picture of this width / height.
  Mat4 Projection(float aspect) const;
  // The same, ending at `far` instead of the far clip.
  Mat4 Projection(float aspect, float far) const;
  Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }

  // Screen pixels have their origin at the bottom left of the screen the game believes it
  // has (ContextOptions), so picking works the same with or without drawing.
  // x, y in pixels and z the distance along the view direction; z < 0 is behind the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The ray through a pixel: origin on the near plane and a unit direction.
  void ScreenPointToRay(Vec2 pixel, Vec3& origin, Vec3& direction) const;
  float ScreenAspect() const;

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(Camera, (Component),
                       (projection, fieldOfView, orthographicSize, nearClip, farClip, cullingMask, depth,
                        clear, clearColor, viewport, skyTop, skyHorizon, skyBottom, haze, hazeStart, hazeEnd,
                        overScreenUi),
                       (), ())

 private:
  Vec4 ScreenViewport() const;
};

}  // namespace engine
