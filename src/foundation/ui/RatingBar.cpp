/*
 * Rebuilds a whole row of star images whenever the rating or the number of stars changes, instead
 * of editing the stars in place. The setters store their value and end in Invalidate, which does
 * nothing until both image names and the holder object are set. OnStart makes sure there is a
 * holder and then builds, so values stored earlier show up in that build.
 */
#include "foundation/ui/RatingBar.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

BRISKTOR_COMPONENT(RatingBar);

void RatingBar::OnStart() {
  AttchHorizontalLayoutGroup();
  Invalidate();
}

void RatingBar::AttchHorizontalLayoutGroup() {
  // A holder that is already set is kept as it is; no layout is added to it here.
  if (group) return;
  if (!GetObject().Get<engine::ui::HorizontalLayout>()) GetObject().Add<engine::ui::HorizontalLayout>();
  group = &GetObject();
}

// The value is stored without clamping: a rating of 5 with 3 stars fills all three. AddRating and
// ReduceRating do the range check before they come here.
void RatingBar::SetRating(int rating) {
  Rating = rating;
  Invalidate();
}

void RatingBar::AddRating() {
  if (Rating + 1 <= NumStars) SetRating(Rating + 1);
}

void RatingBar::ReduceRating() {
  if (Rating - 1 >= 0) SetRating(Rating - 1);
}

void RatingBar::SetNumStars(int num) {
  if (num == NumStars) return;
  NumStars = num;
  Invalidate();
}

void RatingBar::Invalidate() {
  engine::Object* holder = group.Get();
  // Returning before the old stars are touched leaves the present row standing.
  if (NormalImage.empty() || RatingImage.empty() || !holder) return;
  // Old stars go at the end of the frame; hidden now, so the layout already skips them.
  const std::vector<engine::Object*> old = holder->Children();
  // Every child of the holder is removed, not only stars, so nothing else can be kept under it.
  for (engine::Object* star : old) {
    star->SetActive(false);
    star->Destroy();
  }
  const engine::Object* parent = GetObject().Parent();
  const engine::Quat rotation = parent ? parent->LocalRotation() : engine::Quat(1, 0, 0, 0);
  for (int i = 1; i <= NumStars; ++i) {
    engine::Object& star = holder->CreateChild("img" + std::to_string(i));
    auto& rect = star.Add<engine::ui::RectTransform>();
    rect.sizeDelta = {Width, Height};
    auto& image = star.Add<engine::ui::Image>();
    // Stars count from 1: with Rating 2 of 3, stars 1 and 2 get RatingImage and star 3 gets
    // NormalImage.
    image.sprite = Rating < i ? NormalImage : RatingImage;
    image.raycastTarget = false;
    star.SetLocalScale(engine::Vec3(1));
    star.SetLocalPosition(engine::Vec3(0));
    star.SetLocalRotation(rotation);
  }
}
