/*
 * Adds components to the renderer's per-type lists and takes them out again, finding the lists
 * through the component's context and doing nothing while that has no renderer.
 */
#include "engine/render/RenderRosters.h"

#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderRosters* RenderRosters::Of(Context& context) {
  return context.HasRenderer() ? &context.GetRenderer().Rosters() : nullptr;
}

template <class T>
void RenderRosters::Enroll(T& member, bool enrolled) {
  RenderRosters* rosters = Of(member.Ctx());
  if (!rosters) return;
  if (enrolled) {
    rosters->Of<T>().Add(member);
  } else {
    rosters->Of<T>().Remove(member);
  }
}

// The template's body is visible only here, so a type that enrolls needs its own line or linking
// fails.
template void RenderRosters::Enroll(Camera&, bool);
template void RenderRosters::Enroll(MeshRenderer&, bool);
template void RenderRosters::Enroll(Light&, bool);
template void RenderRosters::Enroll(ParticleSystem&, bool);

}  // namespace engine
