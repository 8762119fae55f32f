#include "services/ads/RewardedVideoOverlay.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/TimeManager.h"
#include "foundation/localization/I18N.h"
#include "shell/GameCenter.h"

namespace TRVX::Ads {

void RewardedVideoOverlay::Play(std::function<void(bool watched)> closed) {
  engine::World& world = engine::Context::Current().GetWorld();
  engine::Object& holder = world.Create("RewardedVideo", &world.PersistentScene());
  RewardedVideoOverlay& overlay = holder.Add<RewardedVideoOverlay>();
  overlay.closed_ = std::move(closed);
}

void RewardedVideoOverlay::OnCreate() {
  engine::Object& layer = Ctx().GetUi().Open("RewardedVideo", &GetObject());
  // The label, bar and button are each optional: if the layer lacks one, the countdown still runs
  // and finishes.
  if (engine::Object* label = layer.Find("Card/Countdown")) countdown_ = label->Get<engine::ui::Text>();
  if (engine::Object* fill = layer.Find("Card/Progress/Fill")) progress_ = fill->Get<engine::ui::Image>();
  if (engine::Object* close = layer.Find("CloseButton"))
    if (auto* button = close->Get<engine::ui::Button>()) button->AddListener([this] { Finish(false); });
  if (GameCenter* root = GameCenter::Existing()) root->GetTimeManager().AddTimeController(this);
  endsAt_ = Ctx().GetScheduler().Now(true) + kSeconds;
  // Fills in the label and bar at once instead of leaving them unset until the first timer tick.
  Tick();
  // Unscaled because this overlay holds game time at scale 0, where a scaled timer would not
  // advance.
  timer_ = engine::Every(0.1).Unscaled().BoundTo(GetObject()).Do([this] { Tick(); });
}

void RewardedVideoOverlay::OnDestroy() {
  if (GameCenter* root = GameCenter::Existing()) root->GetTimeManager().RemoveTimeController(this);
}

void RewardedVideoOverlay::Tick() {
  const double left = endsAt_ - Ctx().GetScheduler().Now(true);
  if (left <= 0) {
    Finish(true);
    return;
  }
  if (engine::ui::Text* text = countdown_.Get())
    text->SetText(
        I18N::TextWithArgs("video_reward_in_key", {std::to_string(static_cast<int>(std::ceil(left)))}));
  // With 4.2 seconds left the label rounds up to 5 and the bar stands at 1 - 4.2 / 5 = 0.16.
  // Rounding up means the label never shows 0.
  if (engine::ui::Image* fill = progress_.Get()) fill->fillAmount = static_cast<float>(1 - left / kSeconds);
}

void RewardedVideoOverlay::Finish(bool watched) {
  if (!closed_) return;
  timer_.Cancel();
  // Moved into a local first: closed_ belongs to the object being destroyed, and leaving it empty
  // makes a second Finish return early. The callback runs last, after the overlay has been told to
  // go.
  auto closed = std::exchange(closed_, nullptr);
  GetObject().Destroy();
  closed(watched);
}

}  // namespace TRVX::Ads
