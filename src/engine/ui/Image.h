#pragma once
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

struct Sprite;

// Simple stretches the sprite; Sliced keeps its corners and stretches its edges and middle
// (9-slice); Tiled repeats it at its size; Filled shows a part of it, for bars and timers.
enum class ImageType { Simple, Sliced, Tiled, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

// A sprite in the object's rectangle, tinted by the colour. Without a sprite it is a flat
// patch of colour.
class Image : public Graphic {
 public:
  std::string sprite;  // a theme sprite by name, e.g. "panels/cream"
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  // Sliced and tiled: above 1 the corners and tiles get smaller.
  float pixelsPerUnitMultiplier = 1;
  bool preserveAspect = false;

  void SetSprite(std::string name);
  // A sprite made elsewhere (rendered icons).
  void SetSprite(std::shared_ptr<const Sprite> made);
  // The sprite drawn: the named one, or null for flat colour.
  const Sprite* CurrentSprite();
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Populate(UiMesh& mesh, const DrawContext& context) override;

 private:
  void Simple(UiMesh& mesh, const Sprite& s, Rect rect);
  void Sliced(UiMesh& mesh, const Sprite& s, Rect rect);
  void Tiled(UiMesh& mesh, const Sprite& s, Rect rect);
  void Filled(UiMesh& mesh, const Sprite& s, Rect rect);
  void Radial(UiMesh& mesh, const Sprite& s, Rect rect);

  std::shared_ptr<const Sprite> resolved_;
  std::string resolvedName_;
  bool made_ = false;
  bool reported_ = false;

  BOOST_DESCRIBE_CLASS(Image, (Graphic),
                       (sprite, imageType, fillMethod, fillOrigin, fillAmount, fillClockwise, fillCenter,
                        pixelsPerUnitMultiplier, preserveAspect),
                       (), ())
};

}  // namespace engine::ui
