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
  engine::Handle<engine::Object> targetArrowGuiderCollider;
  engine::Handle<engine::Object> portalArrowGuiderCollider;
  bool isArrowNeedActive = false;
  std::optional<GuidePoint> targetTuple;
  std::optional<GuidePoint> portalTuple;

  BOOST_DESCRIBE_CLASS(ArrowGuiderPresenter, (engine::Component), (),
                       (arrow, targetArrowGuiderCollider, portalArrowGuiderCollider), ())
};
