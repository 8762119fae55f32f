#pragma once
#include <optional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "shell/guidance/GuidePoint.h"

// The world arrow at the player's feet that points at the quest target, or first at the warp
// portal the target is reached through, with floating markers over both. The quest panel
// shows, moves and hides it.
class ArrowGuiderPresenter : public engine::Component {
 public:
  // Within this ground distance of the point it leads to, the arrow steps aside.
  static constexpr float kHideDistance = 5;
  // Seen from the camera, an arrow pointing away from it would lie over the hero's head and bar:
  // as it turns away it steps out past them, by this much when it points straight away.
  static constexpr float kStepPastHero = 1.6f;

  // Nothing without a target.
  void ShowArrow(const std::optional<GuidePoint>& target, const std::optional<GuidePoint>& portal);
  void HideArrow();
  bool IsArrowNeedActive() const { return isArrowNeedActive; }
  engine::Object* TargetMarker() const { return targetArrowGuiderCollider.Get(); }
  engine::Object* PortalMarker() const { return portalArrowGuiderCollider.Get(); }
  engine::Object* Arrow() const { return arrow.Get(); }

  void OnCreate() override;
  void OnLateUpdate(float dt) override;

 private:
  void Refresh();

  engine::Handle<engine::Object> arrow;
  // The arrow's model hangs under it, ahead of the player.
  engine::Handle<engine::Object> arrowLift;
  engine::Handle<engine::Object> targetArrowGuiderCollider;
  engine::Handle<engine::Object> portalArrowGuiderCollider;
  bool isArrowNeedActive = false;
  std::optional<GuidePoint> targetTuple;
  std::optional<GuidePoint> portalTuple;

  BOOST_DESCRIBE_CLASS(ArrowGuiderPresenter, (engine::Component), (),
                       (arrow, arrowLift, targetArrowGuiderCollider, portalArrowGuiderCollider), ())
};
