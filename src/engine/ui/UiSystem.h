#pragma once

namespace engine {

class Context;

// Screen and world canvases: layout, hit tests and pointer routing.
class UiSystem {
 public:
  explicit UiSystem(Context& context);
  ~UiSystem();
  // Routes this frame's pointer events to widgets before the game's updates.
  void ProcessInput();
  // Lays canvases out after the frame's updates.
  void Layout();

 private:
  Context& context_;
};

}  // namespace engine
