#pragma once
#include <vector>

#include "data/CampSo.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenSequence.h"

class TriggerPresenter;
namespace engine {
class Object;
namespace ui {
class CanvasGroup;
class HorizontalLayout;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The board at a camp's gate: while the player stands near, it shows the levels cleared, the
// enemies and the reward of the level ahead, in red when the level is stronger than the player.
class CampBillboardPresenter : public engine::Component {
 public:
  static constexpr float PTF = 0.045f;

  void Init(const CampSo* campSo);
  void RefreshView();
  void OnPlayerEnter();
  void OnPlayerExit();
  // Fill of the bar between the level pips for the level ahead.
  static float ProgressFill(int level);
  // The warning: no weapon yet, or a level asking more than the player has.
  bool IsTooStrong() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<TriggerPresenter> triggerPresenter;
  engine::Handle<engine::Object> billboardObj;
  std::vector<engine::Handle<engine::Object>> levelIcons;
  engine::Handle<engine::Object> enemyInfoObj;
  engine::Handle<engine::Object> enemyInfoParent;
  engine::Handle<engine::Object> lootParent;
  engine::Handle<engine::ui::HorizontalLayout> horizontalLayoutGroup;
  engine::Handle<engine::ui::Image> progressBar;
  engine::Handle<engine::ui::Text> clearTime;
  engine::Handle<engine::ui::CanvasGroup> redMask;
  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> bgImage;
  engine::Handle<engine::ui::CanvasGroup> infoCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> enemyIconCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> progressCg;

  BOOST_DESCRIBE_CLASS(CampBillboardPresenter, (engine::Component),
                       (triggerPresenter, billboardObj, levelIcons, enemyInfoObj, enemyInfoParent, lootParent,
                        horizontalLayoutGroup, progressBar, clearTime, redMask, swordOne, swordTwo, bgImage,
                        infoCanvasGroup, enemyIconCanvasGroup, progressCg),
                       (), ())

 private:
  void BuildShowAni();
  void ResetPose();
  void OnShowAniComplete();

  CampSo campSo;
  bool hasCampSo_ = false;
  engine::TweenSequence showAni;
  engine::Tween redMaskAni;
};
