/*
 * Keeps the player's choice and the automatic level apart and turns the one in force into a
 * renderer preset and a render scale. The constructor only loads them; the renderer hears of a
 * level once AutoApply, SetGraphicsType or an automatic step calls Apply. Apply records level and
 * size, and PushToRenderer passes them on. Only the player's choice goes to PlayerPrefs, so
 * RefreshQualityValues puts the automatic level back to the configured one.
 */
#include "foundation/quality/QualityManager.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/PlayerPrefs.h"
#include "platform/GlSurface.h"
#include "services/config/AppConfigManager.h"

namespace {

using Resolution = QualityManager::Resolution;
using QualityLevel = QualityManager::QualityLevel;

// On a desktop the display is the surface the 3D picture is drawn for.
Resolution DisplayResolution() {
  const engine::Context& context = engine::Context::Current();
  if (const platform::GlSurface* surface = context.Device().surface)
    return {surface->PixelWidth(), surface->PixelHeight()};
  return {context.Options().screenWidth, context.Options().screenHeight};
}

Resolution Capped(Resolution display, int maxLines) {
  if (display.height < maxLines) return display;
  // The width shrinks by the same factor to keep the aspect ratio. 3840x2160 capped at 1440 lines
  // gives 2160 / 1440 = 1.5 and so 2560x1440; capped at 1920 it gives 1.125 and a width of 3413,
  // the fraction cut off.
  const double shrink = static_cast<double>(display.height) / maxLines;
  return {static_cast<int>(display.width / shrink), maxLines};
}

Resolution ResolutionFor(QualityLevel quality, Resolution origin) {
  switch (quality) {
    case QualityLevel::Low:
      return Capped(origin, 1440);
    case QualityLevel::Medium:
      return Capped(origin, 1920);
    case QualityLevel::High:
      return origin;
  }
  return origin;
}

bool IsQualityType(int value) {
  return value >= -1 && value <= 2;
}

bool IsQualityLevel(int value) {
  return value >= 0 && value <= 2;
}

double Now() {
  return engine::Context::Current().GetClock().Time();
}

}  // namespace

// appliedResolution_ is initialised from originResolution_, and members are initialised in the
// order of their declaration, so originResolution_ must stay declared first.
QualityManager::QualityManager()
    : originResolution_(DisplayResolution()), appliedResolution_(originResolution_) {
  RefreshQualityValues();
}

void QualityManager::RefreshQualityValues() {
  int stored = PlayerPrefs::GetInt(Keys::GRAPHICS_SETTING_QUALITY, -1);
  if (!IsQualityType(stored)) {
    stored = -1;
    // An unknown stored number is overwritten with Auto, so the cast below only meets values the
    // enum has.
    PlayerPrefs::SetInt(Keys::GRAPHICS_SETTING_QUALITY, stored);
  }
  currentQualityType_ = static_cast<QualityType>(stored);
  currentAutoQualityLevel_ = GetServerDefaultQualityLevel();
}

QualityManager::QualityLevel QualityManager::GetServerDefaultQualityLevel() {
  const std::optional<double> number = AppConfigManager::Instance().TryGetNumValue("quality");
  // The bound is tested before the cast, since converting a double that does not fit an int is
  // undefined. The cast cuts toward zero: 1.7 gives Medium, -0.5 gives Low, and -1.5 gives -1,
  // which falls back to High.
  if (!number || !std::isfinite(*number) || std::fabs(*number) >= 3) return QualityLevel::High;
  const auto level = static_cast<int>(*number);
  return IsQualityLevel(level) ? static_cast<QualityLevel>(level) : QualityLevel::High;
}

void QualityManager::Apply(QualityLevel quality) {
  appliedLevel_ = quality;
  appliedResolution_ = ResolutionFor(quality, originResolution_);
  PushToRenderer();
}

// The renderer is made with the first picture; until then the choice waits for it.
void QualityManager::PushToRenderer() {
  engine::Context& context = engine::Context::Current();
  if (!context.HasRenderer()) {
    // The Active test keeps a second timer from starting. The waiting one reads the applied fields
    // only when the renderer is there, so of several earlier Apply calls the last one counts.
    // Without a surface no timer starts and the choice is just recorded.
    if (context.Device().surface && !waitForRenderer_.Active())
      waitForRenderer_ = engine::Every(0).Unscaled().Do([this] {
        if (!engine::Context::Current().HasRenderer()) return;
        waitForRenderer_.Cancel();
        PushToRenderer();
      });
    return;
  }
  engine::Renderer& renderer = context.GetRenderer();
  renderer.SetQuality(static_cast<engine::Quality>(appliedLevel_));
  // The scale is the ratio of lines, for example 1440 / 2160 = 0.667. The max keeps the divisor
  // above zero for a display height of 0.
  renderer.SetRenderScale(static_cast<float>(appliedResolution_.height) /
                          static_cast<float>(std::max(originResolution_.height, 1)));
}

void QualityManager::AutoApply() {
  if (currentQualityType_ == QualityType::Auto)
    Apply(currentAutoQualityLevel_);
  else
    Apply(static_cast<QualityLevel>(currentQualityType_));
}

void QualityManager::SetGraphicsType(QualityType qualityType) {
  if (qualityType == currentQualityType_) return;
  if (qualityType == QualityType::Auto) {
    Apply(currentAutoQualityLevel_);
  } else {
    const auto level = static_cast<QualityLevel>(qualityType);
    // Leaving Auto for the level it already shows needs no Apply: from Auto at Medium to
    // ForceMedium only the stored choice changes. The test needs the old type, so
    // currentQualityType_ is set after it.
    if (currentQualityType_ != QualityType::Auto || currentAutoQualityLevel_ != level) Apply(level);
  }
  currentQualityType_ = qualityType;
  PlayerPrefs::SetInt(Keys::GRAPHICS_SETTING_QUALITY, static_cast<int>(qualityType));
}

void QualityManager::TryAutoReduceGraphics() {
  if (currentQualityType_ != QualityType::Auto || currentAutoQualityLevel_ == QualityLevel::Low) return;
  // Each step down starts the wait for a step up afresh.
  latelyReduceQualityTs_ = Now();
  currentAutoQualityLevel_ = static_cast<QualityLevel>(static_cast<int>(currentAutoQualityLevel_) - 1);
  Apply(currentAutoQualityLevel_);
}

void QualityManager::TryAutoUpgradeGraphics() {
  // latelyReduceQualityTs_ starts at -120, so the delay does not hold back a first step even at
  // time 0, as 0 + 120 is not below 120. After a step down at 300 the level can rise again from
  // 420 on.
  if (currentQualityType_ != QualityType::Auto || Now() - latelyReduceQualityTs_ < kUpgradeDelaySeconds ||
      currentAutoQualityLevel_ == QualityLevel::High)
    return;
  currentAutoQualityLevel_ = static_cast<QualityLevel>(static_cast<int>(currentAutoQualityLevel_) + 1);
  Apply(currentAutoQualityLevel_);
}
