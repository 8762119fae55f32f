/*
 * Checks which resolution a quality level draws at, and where the level comes from: a direct
 * Apply, the player's stored choice or the app configuration. Tests launch a context on a store
 * and a display size, then ask QualityManager for the level or resolution in force. One test needs
 * an offscreen surface and compares the renderer itself with the level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Context.h"
#include "engine/render/Renderer.h"
#include "foundation/quality/QualityManager.h"
#include "platform/EglOffscreenSurface.h"
#include "platform/MemoryPreferenceStore.h"
#include "services/config/AppConfigManager.h"

namespace {

using Level = QualityManager::QualityLevel;
using Type = QualityManager::QualityType;
using Resolution = QualityManager::Resolution;

// The context is built directly in the caller's variable, with no copy or move. It is given the
// store's address, so the store has to outlive it.
engine::Context Launch(platform::PreferenceStore& store, int width, int height) {
  platform::Platform device;
  device.preferences = &store;
  return engine::Context(device, {.screenWidth = width, .screenHeight = height, .audio = false});
}

TEST(Quality, LevelsCapTheLinesOfTheDisplayAsItWasAtStart) {
  struct Case {
    Resolution display;
    std::vector<Level> applied;
    Resolution drawn;
  };
  // Low caps the height at 1440 lines and Medium at 1920, and the width follows: 1080 * 1440 /
  // 2400 = 648. A display at or below the cap stays as it is. Low then Medium must give 864x1920,
  // which shows that the scale starts from the display and not from the 648x1440 left by Low.
  const std::vector<Case> cases = {
      {{1080, 2400}, {Level::Low}, {648, 1440}},
      {{1080, 2400}, {Level::Medium}, {864, 1920}},
      {{1080, 2400}, {Level::High}, {1080, 2400}},
      {{1080, 2400}, {Level::Low, Level::Medium}, {864, 1920}},
      {{1080, 2400}, {Level::Low, Level::High}, {1080, 2400}},
      {{720, 1280}, {Level::Low}, {720, 1280}},
      {{720, 1280}, {Level::Medium}, {720, 1280}},
      {{1000, 1440}, {Level::Low}, {1000, 1440}},
  };
  for (const Case& c : cases) {
    platform::MemoryPreferenceStore store;
    engine::Context ctx = Launch(store, c.display.width, c.display.height);
    for (Level level : c.applied) QualityManager::Instance().Apply(level);
    EXPECT_EQ(QualityManager::Instance().AppliedResolution(), c.drawn)
        << c.display.width << "x" << c.display.height << " after " << c.applied.size() << " levels";
  }
}

TEST(Quality, TheRendererDrawsAtTheChosenLevel) {
  // Declared outside the try block so that the surface outlives it and the context below. Where no
  // surface can be made, the test is skipped instead of failing.
  std::optional<platform::EglOffscreenSurface> surface;
  try {
    surface.emplace(1080, 2400);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  platform::Platform device;
  device.surface = &*surface;
  engine::Context ctx(device, {.screenWidth = 1080, .screenHeight = 2400, .audio = false});
  QualityManager::Instance().Apply(Level::Low);  // before anything was drawn
  engine::Renderer& renderer = ctx.GetRenderer();
  ctx.Frame(1 / 60.f);
  for (auto [level, width, height] :
       {std::tuple{Level::Low, 648, 1440}, {Level::Medium, 864, 1920}, {Level::High, 1080, 2400}}) {
    // Low is not applied again, so the first round shows that the level set before the first frame
    // reached the renderer.
    if (level != Level::Low) QualityManager::Instance().Apply(level);
    renderer.Render();
    // The cast relies on both enums giving a level the same number.
    EXPECT_EQ(renderer.GetQuality(), static_cast<engine::Quality>(level));
    EXPECT_EQ(renderer.RenderWidth(), width);
    EXPECT_EQ(renderer.RenderHeight(), height);
  }
}

TEST(Quality, ThePlayersChoiceIsStoredAndAStrangeOneReadsAsAuto) {
  platform::MemoryPreferenceStore store;
  // 7 is no known type, so it reads as Auto and is written back as -1, the stored form of Auto.
  store.SetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY, 7);
  {
    engine::Context ctx = Launch(store, 1080, 2400);
    QualityManager& quality = QualityManager::Instance();
    EXPECT_EQ(quality.CurrentQualityType(), Type::Auto);
    EXPECT_EQ(store.GetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY), -1);
    quality.AutoApply();
    EXPECT_EQ(quality.AppliedLevel(), Level::High);
    quality.SetGraphicsType(Type::ForceLow);
    EXPECT_EQ(quality.AppliedLevel(), Level::Low);
  }
  // The first context is gone by now; the forced level can come from the store alone.
  engine::Context ctx = Launch(store, 1080, 2400);
  QualityManager& quality = QualityManager::Instance();
  EXPECT_EQ(quality.CurrentQualityType(), Type::ForceLow);
  quality.AutoApply();
  EXPECT_EQ(quality.AppliedResolution(), (Resolution{648, 1440}));
  quality.TryAutoReduceGraphics();  // a forced level never steps
  // Going back to Auto gives High, so the call above has not lowered the automatic level behind
  // the forced one.
  quality.SetGraphicsType(Type::Auto);
  EXPECT_EQ(quality.AppliedLevel(), Level::High);
  EXPECT_EQ(store.GetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY), -1);
}

TEST(Quality, TheAutomaticLevelStartsWhereTheAppConfigurationSuggests) {
  struct Case {
    const char* config;
    Level level;
  };
  // Fractions are cut, not rounded: 1.7 gives Medium and -0.5 gives Low. The text "0" counts as a
  // number. A 3, a text that is no number and a configuration without the setting end at High.
  for (const Case& c : {Case{R"({"quality": 1.7})", Level::Medium},
                        {R"({"quality": -0.5})", Level::Low},
                        {R"({"quality": 3})", Level::High},
                        {R"({"quality": "0"})", Level::Low},
                        {R"({"quality": "fast"})", Level::High},
                        {R"({"jmo": 2})", Level::High}}) {
    platform::MemoryPreferenceStore store;
    // Written before the launch, so that the suggestion is in the store when the context starts.
    store.SetString(AppConfigManager::Keys::APP_CONFIG_KEY, c.config);
    engine::Context ctx = Launch(store, 1080, 2400);
    QualityManager::Instance().AutoApply();
    EXPECT_EQ(QualityManager::Instance().AppliedLevel(), c.level) << c.config;
  }
}

}  // namespace
