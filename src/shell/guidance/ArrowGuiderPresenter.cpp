/*
 * Keeps a ground arrow and up to two markers in step with a stored target and an optional portal.
 * ShowArrow stores both points and refreshes at once, and OnLateUpdate repeats the refresh until
 * HideArrow lowers the flag they share. A portal takes over the arrow's direction, while the
 * target marker stays on the target.
 */
#include "shell/guidance/ArrowGuiderPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(ArrowGuiderPresenter);

namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

engine::Vec3 Raised(const GuidePoint& point) {
  return point.first + engine::Vec3(0, point.second, 0);
}

}  // namespace

void ArrowGuiderPresenter::OnCreate() {
  SetShown(arrow, false);
  SetShown(targetArrowGuiderCollider, false);
  SetShown(portalArrowGuiderCollider, false);
}

void ArrowGuiderPresenter::ShowArrow(const std::optional<GuidePoint>& target,
                                     const std::optional<GuidePoint>& portal) {
  if (!target) return;
  isArrowNeedActive = true;
  targetTuple = target;
  portalTuple = portal;
  Refresh();
}

// The stored points stay, but OnLateUpdate ignores them until ShowArrow raises the flag again.
void ArrowGuiderPresenter::HideArrow() {
  if (!isArrowNeedActive) return;
  isArrowNeedActive = false;
  SetShown(arrow, false);
  SetShown(targetArrowGuiderCollider, false);
  SetShown(portalArrowGuiderCollider, false);
}

// After the player has moved this frame, so the arrow never trails a step behind.
void ArrowGuiderPresenter::OnLateUpdate(float /*dt*/) {
  if (isArrowNeedActive) Refresh();
}

void ArrowGuiderPresenter::Refresh() {
  if (!targetTuple) return;
  SetShown(arrow, true);
  SetShown(targetArrowGuiderCollider, true);
  if (portalTuple) {
    SetShown(portalArrowGuiderCollider, true);
    if (portalArrowGuiderCollider) portalArrowGuiderCollider->SetPosition(Raised(*portalTuple));
  } else {
    SetShown(portalArrowGuiderCollider, false);
  }
  const engine::Vec3 leadTo = portalTuple ? portalTuple->first : targetTuple->first;
  if (arrow) {
    const engine::Vec3 from = arrow->Position();
    const float dx = from.x - leadTo.x;
    const float dz = from.z - leadTo.z;
    // Squares are compared and height is left out: offsets of 3 and 4 give 25, which is not below
    // 5 * 5, so the arrow stays.
    if (dx * dx + dz * dz < kHideDistance * kHideDistance) SetShown(arrow, false);
    if (PlayerPresenter* player = CurrentPlayer()) {
      const engine::Vec3 at = player->GetObject().Position() + engine::Vec3(0, 0.3f, 0);
      arrow->SetPosition(at);
      // Kept level: the arrow lies on the ground and only turns about the vertical.
      if (engine::Vec3 flat(leadTo.x, at.y, leadTo.z); flat != at) {
        arrow->LookAt(flat);
        // The test above keeps a zero vector out of normalize. Straight along +z gives 1 and a
        // lift of 1.6, 60 degrees off gives 0.8, and directions towards -z give 0.
        const float away = glm::normalize(flat - at).z;
        if (arrowLift) arrowLift->SetLocalPosition({0, 0, kStepPastHero * std::max(0.f, away)});
      }
    }
  }
  if (targetArrowGuiderCollider) targetArrowGuiderCollider->SetPosition(Raised(*targetTuple));
}
