/*
 * Runs a marquee label in a 300-unit box and compares its text and x position with values worked
 * out from a delay of 0.5 s and a speed of 200 units a second. A label that fits stays still. A
 * wider one is doubled with a gap between the copies, slides left by one text plus gap, rests and
 * goes on.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/dialog/MarqueeForText.h"

namespace {

struct MarqueeScene {
  engine::Context ctx{{}, {}};
  engine::Object& label = ctx.GetWorld().Create("Canvas").CreateChild("Label");
  engine::ui::RectTransform& box = label.Add<engine::ui::RectTransform>();
  engine::ui::Text& text = label.Add<engine::ui::Text>();
  MarqueeForText& marquee = label.Add<MarqueeForText>();

  explicit MarqueeScene(const std::string& shown) {
    label.Parent()->Add<engine::ui::Canvas>();
    box.sizeDelta = {300, 60};
    text.wrap = false;
    text.text = shown;
    marquee.text = &text;
    marquee.delay = 0.5f;
    marquee.speed = 200;
    marquee.autoStart = true;
  }
  float X() const { return box.anchoredPosition.x; }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) ctx.Frame(1 / 60.f);
  }
};

TEST(MarqueeForText, AFittingLabelStaysPut) {
  MarqueeScene s("Hi");
  s.Seconds(3);
  EXPECT_FALSE(s.marquee.IsScrolling());
  EXPECT_EQ(s.text.text, "Hi");
  EXPECT_EQ(s.X(), 0);
}

TEST(MarqueeForText, AWideLabelLoopsOneCopyAtATimeAndRestartsFromItsOwnText) {
  const std::string wide = "A notice far too long for its little box";
  MarqueeScene s(wide);
  s.Seconds(0.1f);
  ASSERT_TRUE(s.marquee.IsScrolling());
  EXPECT_EQ(s.text.text, wide + "    " + wide);
  // Measures one pass, the text plus its gap, by setting just that for a moment; the doubled text
  // is back before another frame runs.
  s.text.SetText(wide + "    ");
  const float pass = s.text.PreferredWidth();
  s.text.SetText(wide + "    " + wide);
  EXPECT_EQ(s.X(), 0);  // resting first
  // 0.1 + 0.4 s uses up the 0.5 s delay, then half a pass runs. The tolerance of 4 covers one
  // frame's step of 200 / 60 = 3.3 units.
  s.Seconds(0.4f + pass / 200 / 2);
  EXPECT_NEAR(s.X(), -pass / 2, 4);
  // At the end of a pass the copy stands where the text began; it rests there, then goes on.
  s.Seconds(pass / 200 / 2 + 0.25f);
  // Halfway through the 0.5 s rest, so the position is exact; the next 0.25 s ends the rest.
  EXPECT_FLOAT_EQ(s.X(), -pass);
  s.Seconds(0.25f + pass / 200 / 2);
  EXPECT_NEAR(s.X(), -pass / 2, 4);

  // Disabled, it holds still; a restart begins again from the text without its copy.
  s.marquee.SetEnabled(false);
  const float held = s.X();
  s.Seconds(1);
  EXPECT_EQ(s.X(), held);
  s.marquee.SetEnabled(true);
  s.marquee.StartMarquee();
  EXPECT_EQ(s.text.text, wide + "    " + wide);
  EXPECT_EQ(s.X(), 0);
}

}  // namespace
