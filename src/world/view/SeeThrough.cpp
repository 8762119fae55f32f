/*
 * Decides whether an object hides the hero from the camera and fades its meshes to match. OnStart
 * gathers the meshes and, if asked, the walls, measures them and files the object with the shared
 * SeeThroughs, which calls Covers and FadeToward on it. The place and reach used for filing are
 * kept, because the removal must name the same ones even if the object has moved since. Disabling
 * restores the look and withdraws the filing.
 */
#include "world/view/SeeThrough.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/view/SeeThroughs.h"

BRISKTOR_COMPONENT(SeeThrough);

namespace {

// Heights on the hero that must stay in sight: the legs and the head.
constexpr float kHeroSight[] = {0.45f, 1.3f};
// A piece right at the hero's back or feet does not hide it.
constexpr float kNearHero = 0.5f;

// Whether the segment from a to b passes through the box (slab test).
bool SegmentHitsBox(engine::Vec3 a, engine::Vec3 b, engine::Vec3 min, engine::Vec3 max) {
  const engine::Vec3 d = b - a;
  // enter and leave bound the part of the segment inside the slabs so far, as fractions of its
  // length. From x = 0 to 10 with a slab from 4 to 6 they become 0.4 and 0.6.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this slab, the segment lies inside it along its whole length or nowhere, and d
    // is too small to divide by.
    if (std::abs(d[axis]) < 1e-6f) {
      if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - a[axis]) / d[axis], t1 = (max[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

void SeeThrough::OnStart() {
  std::vector<engine::MeshRenderer*> renderers;
  GetObject().CollectInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) pieces_.push_back(Piece{renderer});
  // Walls are gathered only here, so byWalls has to be set before the start.
  if (byWalls) {
    std::vector<engine::BoxCollider*> boxes;
    GetObject().CollectInChildren(boxes, true);
    for (engine::BoxCollider* box : boxes)
      if (!box->IsTrigger()) walls_.push_back(box);
  }
  Measure();
  gathered_ = true;
  File();
}

void SeeThrough::OnEnable() {
  // Before OnStart there is no measured reach to file with, so OnStart does the first filing.
  if (gathered_) File();
}

void SeeThrough::File() {
  if (filedIn_) return;
  filedIn_ = &Ctx().Single<SeeThroughs>();
  filedAt_ = GetObject().Position();
  filedReach_ = reach_;
  filedIn_->Add(*this, filedAt_, filedReach_);
}

void SeeThrough::Measure() {
  reach_ = 0;
  for (Piece& piece : pieces_) {
    engine::MeshRenderer* renderer = piece.renderer.Get();
    if (!renderer) continue;
    const auto& mesh = renderer->Mesh();
    piece.measured = mesh && !mesh->vertices.empty();
    if (!piece.measured) continue;
    mesh->Bounds(piece.min, piece.max);
    // The bits of corner pick min or max per axis: 5, binary 101, is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 local((corner & 1) ? piece.max.x : piece.min.x,
                               (corner & 2) ? piece.max.y : piece.min.y,
                               (corner & 4) ? piece.max.z : piece.min.z);
      reach_ = std::max(reach_,
                        glm::distance(renderer->GetObject().TransformPoint(local), GetObject().Position()));
    }
  }
}

bool SeeThrough::Covers(engine::Vec3 eye, engine::Vec3 hero) const {
  // A cheap rejection. This line runs to where the hero stands, and the lines tested below pass at
  // most 1.3 from it, so the 1.5 margin loses none of them.
  if (SeeThroughs::Distance({eye, hero}, GetObject().Position()) > reach_ + kSightMargin) return false;
  const auto hides = [&](const engine::Object& object, engine::Vec3 min, engine::Vec3 max) {
    // Into the piece's own space once, for both lines of sight.
    const engine::Mat4 toLocal = glm::inverse(object.WorldMatrix());
    const auto local = [&](engine::Vec3 point) { return engine::Vec3(toLocal * engine::Vec4(point, 1)); };
    const engine::Vec3 localEye = local(eye);
    for (const float height : kHeroSight) {
      const engine::Vec3 target = hero + engine::Vec3(0, height, 0);
      const float length = glm::distance(eye, target);
      // The line stops 0.5 short of the hero, at 0.95 of a length of 10; an eye closer than that
      // leaves no line to test.
      if (length <= kNearHero) continue;
      const engine::Vec3 end = eye + (target - eye) * ((length - kNearHero) / length);
      if (SegmentHitsBox(localEye, local(end), min, max)) return true;
    }
    return false;
  };
  if (byWalls) {
    for (const engine::Handle<engine::BoxCollider>& handle : walls_) {
      const engine::BoxCollider* box = handle.Get();
      if (!box || !box->IsActiveAndEnabled()) continue;
      const engine::Vec3 half = box->Size() * 0.5f;
      if (hides(box->GetObject(), box->Center() - half, box->Center() + half)) return true;
    }
    return false;
  }
  for (const Piece& piece : pieces_) {
    const engine::MeshRenderer* renderer = piece.renderer.Get();
    if (!piece.measured || !renderer || !renderer->IsActiveAndEnabled()) continue;
    if (hides(renderer->GetObject(), piece.min, piece.max)) return true;
  }
  return false;
}

void SeeThrough::Remeasure() {
  Measure();
  if (!filedIn_) return;
  // Taken out under the old reach, which selects the band it was filed in, before the new one is
  // stored.
  filedIn_->Remove(*this, filedAt_, filedReach_);
  filedReach_ = reach_;
  filedIn_->Add(*this, filedAt_, filedReach_);
}

void SeeThrough::FadeToward(bool covering, float dt) {
  // With the default 0.2 s, a frame of 0.05 s moves the fade by 0.25; a fadeSeconds of zero
  // finishes it at once.
  const float step = fadeSeconds > 0 ? dt / fadeSeconds : 1;
  Apply(std::clamp(faded_ + (covering ? step : -step), 0.f, 1.f));
}

void SeeThrough::OnDisable() {
  Apply(0);
  if (!filedIn_) return;
  filedIn_->Remove(*this, filedAt_, filedReach_);
  filedIn_ = nullptr;
}

void SeeThrough::Apply(float faded) {
  if (faded == faded_) return;
  const bool starting = faded_ == 0;
  faded_ = faded;
  for (Piece& piece : pieces_) {
    engine::MeshRenderer* renderer = piece.renderer.Get();
    if (!renderer) continue;
    // Saved only on leaving solid; later in the fade the renderer already holds the faded look.
    if (starting) {
      piece.look = renderer->look;
      piece.tint = renderer->tint;
    }
    const bool shown = faded > 0;
    renderer->look = shown ? engine::MeshLook::Translucent : piece.look;
    // With an opacity of 0.4, half faded gives an alpha of 0.7 and fully faded 0.4.
    renderer->tint = shown ? engine::Vec4(tint, 1 - (1 - opacity) * faded) : piece.tint;
    renderer->translucentShadow = shown;
  }
}
