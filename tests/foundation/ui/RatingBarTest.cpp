/*
 * Drives a star rating bar inside an engine context and checks it first through its child objects,
 * then through rendered pixels. MakeBar builds a canvas with a five-star bar rated 3 and runs one
 * frame before handing it back. Stars turns the active children into text such as "***..", so a
 * whole bar state fits in one comparison.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestKit.h"
#include "foundation/ui/RatingBar.h"

namespace {

std::string Stars(const RatingBar& bar) {
  std::string row;
  for (const engine::Object* star : bar.group->Children()) {
    // Inactive stars are left out, so the row can be read straight after the star count shrinks,
    // before another frame.
    if (!star->ActiveSelf()) continue;
    row += star->Get<engine::ui::Image>()->sprite == "rating/star_filled" ? '*' : '.';
  }
  return row;
}

RatingBar& MakeBar(engine::Context& ctx, float starSize) {
  engine::Object& canvas = uitest::MakeCanvas(ctx, "Canvas");
  engine::Object& o = canvas.CreateChild("Rating");
  uitest::Place(o, engine::Vec2(0.5f), engine::Vec2(0.5f), engine::Vec2(0.5f), {0, 0},
                {starSize * 5, starSize});
  auto& bar = o.Add<RatingBar>();
  bar.NormalImage = "rating/star_empty";
  bar.RatingImage = "rating/star_filled";
  bar.Width = bar.Height = starSize;
  bar.NumStars = 5;
  bar.Rating = 3;
  // The fields are set before this frame, and the stars are read only after it.
  ctx.Frame(1 / 60.f);
  return bar;
}

TEST(RatingBar, FillsStarsUpToTheRatingAndKeepsItWithinTheStars) {
  engine::Context ctx({}, {});
  RatingBar& bar = MakeBar(ctx, 14);
  EXPECT_EQ(Stars(bar), "***..");
  EXPECT_EQ(bar.group->Children().front()->Name(), "img1");
  EXPECT_FALSE(bar.group->Children().front()->Get<engine::ui::Image>()->raycastTarget);
  // Three steps from 3 would give 6; the rating stops at 5.
  bar.AddRating();
  bar.AddRating();
  bar.AddRating();
  EXPECT_EQ(bar.Rating, 5);
  EXPECT_EQ(Stars(bar), "*****");
  bar.SetRating(0);
  bar.ReduceRating();
  EXPECT_EQ(bar.Rating, 0);

  ctx.Frame(1 / 60.f);
  const engine::Object* first = bar.group->Children().front();
  // Asking for the count it already has must keep the existing star objects, hence the pointer
  // comparison.
  bar.SetNumStars(5);
  EXPECT_EQ(bar.group->Children().front(), first);
  bar.SetNumStars(3);
  EXPECT_EQ(Stars(bar), "...");
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(bar.group->Children().size(), 3u);
}

class RatingBarPicture : public rendertest::RenderFixture {};

TEST_F(RatingBarPicture, FilledStarsAreGoldAndEmptyOnesGrey) {
  RatingBar& bar = MakeBar(*context_, 56);
  context_->Frame(1 / 60.f);
  Renderer().Render(&context_->GetUi().BuildDrawList());
  if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
    Renderer().Shot(std::filesystem::path(dir) / "rating.png");
  int index = 0;
  for (engine::Object* star : bar.group->Children()) {
    const engine::ui::Rect box = star->Get<engine::ui::RectTransform>()->WorldRect();
    const engine::Vec3 centre = PixelAt(static_cast<int>(box.Center().x), static_cast<int>(box.Center().y));
    // Grey has nearly equal channels, so it cannot pass both the high red and the low blue limit.
    const bool gold = centre.r > 0.8f && centre.g > 0.6f && centre.b < 0.45f;
    EXPECT_EQ(gold, index < 3) << index << ": " << centre.r << " " << centre.g << " " << centre.b;
    ++index;
  }
}

}  // namespace
