#pragma once

namespace engine {

class Context;

// Draws the world's cameras and canvases with OpenGL ES 3.0.
class Renderer {
 public:
  explicit Renderer(Context& context);
  ~Renderer();
  // Draws one picture into the platform surface.
  void Render();

 private:
  Context& context_;
};

}  // namespace engine
