#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "progression/trial/SwordBannerReveal.h"

class TriggerPresenter;
namespace engine {
class Object;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// The board at the trial's entrance: while the player stands near, it shows the best wave ever
// reached and the wave a run would start at now.
class EndlessTrialBillboardPresenter : public engine::Component {
 public:
  static constexpr float PTF = 0.045f;

  void Init() {}
  void RefreshView();
  void OnPlayerEnter();
  void OnPlayerExit();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<TriggerPresenter> triggerPresenter;
  engine::Handle<engine::Object> billboardObj;
  engine::Handle<engine::ui::Text> bestWave;
  engine::Handle<engine::ui::Text> startWave;
  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::ui::Image> whiteBg;
  engine::Handle<engine::ui::Image> grayBg;
  engine::Handle<engine::ui::RectTransform> bgImage;
  engine::Handle<engine::ui::CanvasGroup> infoCanvasGroup;

  BOOST_DESCRIBE_CLASS(EndlessTrialBillboardPresenter, (engine::Component),
                       (triggerPresenter, billboardObj, bestWave, startWave, swordOne, swordTwo, circleWhite,
                        circleGray, whiteBg, grayBg, bgImage, infoCanvasGroup),
                       (), ())

 private:
  SwordBannerReveal Reveal() const;
  void ResetPose();

  engine::TweenSequence showAni;
};
