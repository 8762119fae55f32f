#pragma once
#include "engine/time/TimerHandle.h"
#include "foundation/Singleton.h"

// Chooses one of three graphics levels, each a renderer preset with a cap on the lines of the
// 3D picture. The player may force a level; otherwise it starts where the app configuration
// suggests and steps down or up with the measured frame rate.
class QualityManager : public Singleton<QualityManager> {
 public:
  // The player's choice, stored.
  enum class QualityType { Auto = -1, ForceLow = 0, ForceMedium = 1, ForceHigh = 2 };
  // What is shown; also the index of the renderer's preset.
  enum class QualityLevel { Low = 0, Medium = 1, High = 2 };
  struct Keys {
    static constexpr const char* GRAPHICS_SETTING_QUALITY = "QK.VW.QUA_M.GSQ";
  };
  struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
  };
  // Game seconds after a step down before the level may step up again.
  static constexpr double kUpgradeDelaySeconds = 120;

  QualityManager();

  QualityType CurrentQualityType() const { return currentQualityType_; }
  QualityLevel CurrentAutoQualityLevel() const { return currentAutoQualityLevel_; }
  // The level the last Apply chose and the size of the 3D picture it gave.
  QualityLevel AppliedLevel() const { return appliedLevel_; }
  Resolution AppliedResolution() const { return appliedResolution_; }

  // The forced level, or the automatic one.
  void AutoApply();
  // The settings dialog's choice; stored.
  void SetGraphicsType(QualityType qualityType);
  void TryAutoReduceGraphics();
  void TryAutoUpgradeGraphics();

  void RefreshQualityValues();
  // The app configuration's "quality", truncated to a level; High without a usable one.
  static QualityLevel GetServerDefaultQualityLevel();
  // Low and Medium cap the picture at 1440 and 1920 lines of the size the display had at
  // start; High draws at that full size.
  void Apply(QualityLevel quality);

 private:
  void PushToRenderer();

  QualityType currentQualityType_ = QualityType::Auto;
  QualityLevel currentAutoQualityLevel_ = QualityLevel::High;
  double latelyReduceQualityTs_ = -kUpgradeDelaySeconds;
  Resolution originResolution_;
  QualityLevel appliedLevel_ = QualityLevel::High;
  Resolution appliedResolution_;
  engine::TimerHandle waitForRenderer_;
};
