#pragma once
#include <memory>

#include "engine/render/IconStyle.h"
#include "engine/render/RenderTarget.h"

namespace engine {

struct Image;
struct MeshData;
class MeshCache;
class MeshPass;

// Draws one mesh alone onto a transparent square, fitted to it, multisampled, for UI icons.
class IconPainter {
 public:
  void Paint(const std::shared_ptr<const MeshData>& mesh, int size, const IconStyle& style, MeshCache& cache,
             MeshPass& pass, Image& out);

 private:
  RenderTarget sampled_;
  RenderTarget resolved_;
};

}  // namespace engine
