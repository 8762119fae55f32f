#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"
#include "foundation/ITimeControllable.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TRVX::Ads {

// The desktop's rewarded video: a full-screen layer over every dialog that takes all input,
// counts down on real time and stops game time while it shows. Watched to its end it reports
// true; the close button ends it early with false.
class RewardedVideoOverlay : public engine::Component, public ITimeControllable {
 public:
  static constexpr float kSeconds = 5;

  static void Play(std::function<void(bool watched)> closed);

  void OnCreate() override;
  void OnDestroy() override;
  bool IsValid() override { return true; }
  float GetTimeScale() override { return 0; }

 private:
  void Tick();
  void Finish(bool watched);

  std::function<void(bool)> closed_;
  engine::Handle<engine::ui::Text> countdown_;
  engine::Handle<engine::ui::Image> progress_;
  engine::TimerHandle timer_;
  double endsAt_ = 0;
};

}  // namespace TRVX::Ads
