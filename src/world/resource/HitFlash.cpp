/*
 * Raises flashAmount on a set of renderers and sets it back to 0 by a timer, which keeps its own
 * copy of the handles and skips renderers destroyed meanwhile.
 */
#include "world/resource/HitFlash.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"

namespace {
constexpr float kAmount = 0.55f;
constexpr double kSeconds = 0.1;
}  // namespace

void HitFlash::Flash(engine::Component& owner, engine::Object& root) {
  std::vector<engine::MeshRenderer*> found;
  root.CollectInChildren(found, true);
  Flash(owner, std::vector<engine::Handle<engine::MeshRenderer>>(found.begin(), found.end()));
}

void HitFlash::Flash(engine::Component& owner,
                     const std::vector<engine::Handle<engine::MeshRenderer>>& renderers) {
  for (const auto& handle : renderers)
    if (engine::MeshRenderer* renderer = handle.Get()) renderer->flashAmount = kAmount;
  // The earlier timer must go first, or it would cut the new flash short: with blows at 0 and 0.06
  // s, the flash would end at 0.1 s instead of 0.16 s.
  timer_.Cancel();
  timer_ = engine::After(engine::Duration(kSeconds)).BoundTo(owner).Do([renderers] {
    for (const auto& handle : renderers)
      if (engine::MeshRenderer* renderer = handle.Get()) renderer->flashAmount = 0;
  });
}
