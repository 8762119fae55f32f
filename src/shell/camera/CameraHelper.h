#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Object;
}
class CameraPresenter;

// The one way the game reaches the camera rig; every call is safe without a rig.
class CameraHelper {
 public:
  static constexpr engine::Vec3 RelativelyPositionNormal{0, 13.5f, -13.9f};
  static constexpr engine::Vec3 RelativelyPositionCamp{0, 19.3f, -19.4f};
  static constexpr engine::Vec3 RelativelyPositionTower{0, 40, -26.1f};
  static constexpr engine::Vec3 RelativelyPositionRelic{0, 1.8f, -3};
  static constexpr float UserMaxHeight = 1.9f;
  static constexpr float CameraRotationX = 45;
  static constexpr float CameraFieldOfView = 60;
  static constexpr float ExtraBoarderLength = 3;

  static void CloseUp(engine::Object* target, float duration, std::function<void()> call = {});
  static void ResetCamera();
  // Follows the player again, then takes the camp view or leaves it.
  static void ChangeFlowPos(bool inCamp);
  // Follows the tower, then takes the tower view.
  static void ChangeToTowerView(engine::Object* tower);
  static void ChangeToRelicView(engine::Object* target);
  static void FogCloseUp();
  static void HideUI(bool hide);
  // Waits for a rig when there is none yet, then runs the move.
  static void CameraMoveFragment(std::string_view moveFragmentID, std::function<void()> finishHandler);

  static void Init(CameraPresenter* cameraPresenter);
  static CameraPresenter* Presenter();
  static engine::Object* MainCamera();
  static engine::Object* UICamera();
  static engine::Object* CameraRoot();
  static bool IsFollowingPlayer();
  static void ChangeFollowTarget(engine::Object* target);

  // The ground the normal view can show, from the point under the camera root: the near and
  // far edge along z, and the half width along x (which follows the screen's aspect).
  static float ZCameraDeltaMin();
  static float ZCameraDeltaMax();
  static float XDeltaMax();
};
