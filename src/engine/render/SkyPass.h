#pragma once
#include <memory>

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class Camera;

// The background: a vertical gradient from the zenith to a paler horizon, a soft glow
// around the sun, and the colour below the horizon under that.
class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  void Draw(const Camera& camera, const ViewSetup& view, FrameStats& stats);

 private:
  std::unique_ptr<GlProgram> program_;
  GLuint emptyArray_ = 0;
};

}  // namespace engine
