#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A row of stars showing a rating: stars up to `Rating` filled, the rest empty. The stars
// are made anew in `group` (a horizontal layout; one is added here when none is set).
//   {"type": "RatingBar", "NormalImage": "rating/star_empty", "RatingImage": "rating/star_filled"}
class RatingBar : public engine::Component {
 public:
  std::string NormalImage;
  std::string RatingImage;
  float Width = 14;
  float Height = 14;
  int NumStars = 3;
  int Rating = 0;
  engine::Handle<engine::Object> group;

  void OnStart() override;

  void SetRating(int rating);
  // One star more, up to NumStars.
  void AddRating();
  // One star less, down to 0.
  void ReduceRating();
  void SetNumStars(int num);
  // Makes the stars again.
  void Invalidate();

 private:
  void AttchHorizontalLayoutGroup();

  BOOST_DESCRIBE_CLASS(RatingBar, (engine::Component),
                       (NormalImage, RatingImage, Width, Height, NumStars, Rating, group), (), ())
};
