/*
 * Draws one card of localized labels per language on an offscreen surface and inspects both the
 * layout results and the pixels. SetUp builds the surface and the context, BuildCard fills the
 * world, and the test then runs a frame, renders the draw list and reads the picture back, in that
 * order. The layout results reveal missing glyphs and cut text, while the pixel count catches a
 * label that was laid out but never became visible.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "foundation/localization/LocalizedText.h"
#include "platform/DeviceFacts.h"
#include "platform/EglOffscreenSurface.h"

// Labels of each language drawn through the UI: every glyph found, nothing cut off, ink on
// screen. With BRISKTOR_SHOT_DIR set, each picture is kept there as texts_<language>.png.
namespace {

using engine::Vec2;

// The picture has the same 6:13 proportions as the 720 by 1560 sky, so the card's units and its
// pixels share one shape.
constexpr int kWidth = 540;
constexpr int kHeight = 1170;

struct Label {
  const char* key;
  const char* style;
  Vec2 position;  // units from the window's centre
  Vec2 size;
  bool wrap;
};

// The boxes are chosen to lie inside the panels that BuildCard places. The wrapped error text
// spans 30 to 270 in height, between the header's lower edge at 283 and the first row's upper edge
// at -2. Moving a panel means checking its label here too.
const Label kLabels[] = {
    {"setting_title", "title", {0, 348}, {440, 110}, false},
    {"error_network", "label", {0, 150}, {560, 240}, true},
    {"privacy_policy_key", "label", {0, -50}, {520, 80}, false},
    {"terms_of_service_key", "label", {0, -160}, {520, 80}, false},
    {"retry_key", "button", {0, -314}, {340, 110}, false},
};

engine::Object& Piece(engine::Object& parent, const char* name, Vec2 position, Vec2 size) {
  engine::Object& o = parent.CreateChild(name);
  auto& rect = o.Add<engine::ui::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

void AddImage(engine::Object& o, const char* sprite) {
  auto& image = o.Add<engine::ui::Image>();
  image.sprite = sprite;
  image.imageType = engine::ui::ImageType::Sliced;
}

class LocalizedLabels : public ::testing::TestWithParam<const char*> {
 protected:
  // A machine that cannot create the surface skips the test with the reason instead of failing it.
  // The skip returns before context_ is set, and the test body does not run.
  void SetUp() override {
    try {
      surface_.emplace(kWidth, kHeight);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << e.what();
    }
    facts_.locales = {GetParam()};
    platform::Platform platform;
    platform.surface = &*surface_;
    platform.facts = &facts_;
    engine::ContextOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    options.audio = false;
    context_ = std::make_unique<engine::Context>(platform, options);
  }

  // A cream window with a header and a green button, its labels taken by key.
  std::vector<engine::ui::Text*> BuildCard() {
    engine::Object& canvas = context_->GetWorld().Create("Canvas");
    canvas.Add<engine::ui::Canvas>();
    Piece(canvas, "Sky", {0, 0}, {720, 1560}).Add<engine::ui::Image>().color = {0.45f, 0.74f, 0.95f, 1};
    engine::Object& window = Piece(canvas, "Window", {0, 0}, {640, 860});
    AddImage(window, "panels/cream");
    AddImage(Piece(window, "TitleBar", {0, 348}, {520, 130}), "panels/header");
    AddImage(Piece(window, "Row1", {0, -50}, {580, 96}), "panels/row");
    AddImage(Piece(window, "Row2", {0, -160}, {580, 96}), "panels/row");
    AddImage(Piece(window, "Button", {0, -308}, {400, 140}), "buttons/green");
    std::vector<engine::ui::Text*> texts;
    for (const Label& l : kLabels) {
      engine::Object& o = Piece(window, l.key, l.position, l.size);
      // Switched off until the key is set, because the component fills in the text and font when
      // it is enabled.
      o.SetActive(false);
      auto& text = o.Add<engine::ui::Text>();
      text.style = l.style;
      text.wrap = l.wrap;
      // Best fit shrinks a long translation towards its box; what still does not fit is cut and
      // reported in the layout result, which the test checks.
      text.bestFit = true;
      text.overflow = engine::ui::TextOverflow::Truncate;
      o.Add<LocalizedText>().key = l.key;
      o.SetActive(true);
      texts.push_back(&text);
    }
    return texts;
  }

  // The context is given the addresses of the facts and the surface, so it is declared last and
  // destroyed first.
  platform::DeviceFacts facts_;
  std::optional<platform::EglOffscreenSurface> surface_;
  std::unique_ptr<engine::Context> context_;
};

TEST_P(LocalizedLabels, ShowEveryGlyphUncutOnScreen) {
  const std::vector<engine::ui::Text*> texts = BuildCard();
  context_->Frame(1 / 60.f);
  engine::Renderer& renderer = context_->GetRenderer();
  renderer.Render(&context_->GetUi().BuildDrawList());
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = renderer.ReadPixels(width, height);
  // The picture is written before the checks, so it is there to look at when a label fails.
  if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
    renderer.Shot(std::filesystem::path(dir) / (std::string("texts_") + GetParam() + ".png"));

  for (engine::ui::Text* text : texts) {
    SCOPED_TRACE(text->GetObject().Name() + ": " + text->text);
    EXPECT_NE(text->text, "Localized text not found.");
    const engine::ui::TextLayoutResult& laid = text->Laid();
    EXPECT_EQ(laid.missingGlyphs, 0);
    EXPECT_FALSE(laid.truncated);
    EXPECT_LE(laid.extent.x, text->LocalRect().Size().x + 0.5f);
    // Best fit may shrink a text to 60% of its normal size and no further: a size of 50 may be
    // shown at 30 but not at 29.
    EXPECT_GE(text->ShownSize(), text->EffectiveSize() * 0.6f) << "shrunk too far to read";
    // The fill of the glyphs somewhere in the label's rectangle on screen.
    const engine::Vec4 fill = context_->GetUi().GetTheme().Style(text->style).color * 255.f;
    const engine::ui::Rect box = text->GetObject().Get<engine::ui::RectTransform>()->WorldRect();
    int ink = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
      for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
        // Rectangle y and picture rows run in opposite directions, with four bytes per pixel. In a
        // 540 by 1170 picture the point (10, 0) is in row 1169 and starts at byte (1169 * 540 +
        // 10) * 4 = 2525080.
        const size_t i =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        // A tolerance below 12 per channel accepts small rounding differences but leaves out most
        // blended edge pixels. Alpha is not compared.
        if (std::abs(pixels[i] - fill.r) < 12 && std::abs(pixels[i + 1] - fill.g) < 12 &&
            std::abs(pixels[i + 2] - fill.b) < 12)
          ++ink;
      }
    EXPECT_GT(ink, 40);
  }
}

// Test names may not contain a hyphen, so en-US becomes en. The names must also be unique: a
// second zh locale would need a longer name.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizedLabels, ::testing::Values("en-US", "ja-JP", "ko-KR", "zh-TW"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
