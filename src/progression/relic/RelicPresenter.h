#pragma once
#include <string>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class ExcavateDialog;
class LootPresenter;

// A relic dig: a mound over stones that hide a piece of sculpture debris. Stepping onto it
// kneels the player for a while, then a dialog asks for five taps, each clearing a group of
// stones; after the last the piece is the player's and the site is gone for good.
class RelicPresenter : public engine::Component {
 public:
  static constexpr double kKneelSeconds = 3.5;
  static constexpr float kStonesRaisedHeight = 0.2f;
  static constexpr float kStonesRestHeight = 0.02f;
  static constexpr double kCameraBackSeconds = 1;
  // Stone group cleared by each tap, 1 to 5.
  static constexpr int kStoneGroupOfStep[] = {0, 2, 1, 5, 4};

  void Init(GoodsType debrisType, std::string id);
  // The player stepped on: kneel, and after a while open the tap dialog.
  void PlayerStartExcavate();
  // One tap's worth of digging; past the fifth the dig is done.
  void OnExcavate(int step);
  // The undug look: mound and stones in place, the debris hidden.
  void ResetRelicState();

  GoodsType CurDebrisType() const { return curDebrisType; }
  const std::string& CurId() const { return curId; }
  bool IsKneeling() const { return timer.Active(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Object& other) override;

  engine::Handle<engine::Object> debrisParent;
  engine::Handle<engine::ParticleSystem> excavateEffect;
  engine::Handle<engine::Animator> excavateAnimator;
  engine::Handle<engine::Object> stoneTrans;
  engine::Handle<engine::Object> moundObj;

  BOOST_DESCRIBE_CLASS(RelicPresenter, (engine::Component),
                       (debrisParent, excavateEffect, excavateAnimator, stoneTrans, moundObj), (), ())

 private:
  void OpenDialog();
  void Finish();
  void SetStoneGroupShown(int group, bool shown);
  // A hero who falls mid-dig gives it up; the death keeps the camera.
  void OnPlayerDeath();

  engine::TimerHandle timer;
  GoodsType curDebrisType = GoodsType::AttackSculptureDebris1;
  std::string curId;
  engine::Handle<LootPresenter> lootPresenter;
  engine::Handle<ExcavateDialog> dialog;
  // From the accepted kneel to the finish or the abandon.
  bool digging_ = false;
};
