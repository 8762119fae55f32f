#pragma once
#include <type_traits>

#include "engine/render/Roster.h"

namespace engine {

class Context;
class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;

// Everything the renderer draws, by kind. Exists only once the context has a renderer, which
// fills it from the world when it is made; members join and leave as they are enabled.
struct RenderRosters {
  Roster<Camera> cameras;
  Roster<MeshRenderer> meshes;
  Roster<Light> lights;
  Roster<ParticleSystem> particles;

  // Null while the context has no renderer.
  static RenderRosters* Of(Context& context);
  // Called from a member's OnEnable (true) and OnDisable (false).
  template <class T>
  static void Enroll(T& member, bool enrolled);

  template <class T>
  Roster<T>& Of() {
    if constexpr (std::is_same_v<T, Camera>) return cameras;
    if constexpr (std::is_same_v<T, MeshRenderer>) return meshes;
    if constexpr (std::is_same_v<T, Light>) return lights;
    if constexpr (std::is_same_v<T, ParticleSystem>) return particles;
  }
};

}  // namespace engine
