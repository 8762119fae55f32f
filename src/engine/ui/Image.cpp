/*
 * Picks the sprite to show and turns it into textured geometry for the object's rectangle.
 * Populate gets the sprite from CurrentSprite, which caches the theme lookup by name, then draws
 * according to the image type. The drawing methods pair areas of the rectangle with fractions of
 * the sprite, 0 to 1 on both axes, which the sprite converts to texels.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Image);

namespace {

// Texel of the sprite at a point of `rect`, the sprite stretched over the rectangle.
Vec2 TexelAt(const Sprite& s, const Rect& rect, Vec2 p) {
  return s.Texel((p - rect.min) / glm::max(rect.Size(), Vec2(1e-6f)));
}

void Part(UiMesh& mesh, const Sprite& s, const Rect& area, Vec2 fromFraction, Vec2 toFraction, Vec4 color) {
  mesh.Quad(s.texture.get(), area, s.Texel(fromFraction), s.Texel(toFraction), color);
}

}  // namespace

void Image::SetSprite(std::string name) {
  sprite = std::move(name);
  made_ = false;
}

void Image::SetSprite(std::shared_ptr<const Sprite> made) {
  resolved_ = std::move(made);
  sprite = resolved_ ? resolved_->name : "";
  // Ties the made sprite to this name: CurrentSprite returns it without a theme lookup until
  // `sprite` changes.
  resolvedName_ = sprite;
  made_ = true;
}

const Sprite* Image::CurrentSprite() {
  if (made_ && resolvedName_ == sprite) return resolved_.get();
  if (sprite.empty()) return nullptr;
  // A failed lookup leaves resolved_ null and is tried again on the next call, while reported_
  // keeps the log to one line.
  if (resolvedName_ != sprite || !resolved_) {
    made_ = false;
    resolvedName_ = sprite;
    resolved_ = Ctx().GetUi().GetTheme().FindSprite(sprite);
    if (!resolved_ && !reported_) {
      LogError("ui: no sprite named \"{}\" (on {})", sprite, GetObject().Name());
      reported_ = true;
    }
  }
  return resolved_.get();
}

void Image::SetNativeSize() {
  RectTransform* rt = GetObject().Get<RectTransform>();
  if (const Sprite* s = CurrentSprite(); rt && s) rt->SetSize(s->NativeSize());
}

void Image::Populate(UiMesh& mesh, const DrawContext& context) {
  const Sprite* s = CurrentSprite();
  // A named sprite that cannot be found draws nothing; the white one is for images without a name.
  if (!s && !sprite.empty()) return;
  const Sprite& shown = s ? *s : *context.ui.GetTheme().White();
  const Rect rect = LocalRect();
  if (rect.Empty()) return;
  switch (s ? imageType : ImageType::Simple) {
    case ImageType::Simple:
      Simple(mesh, shown, rect);
      break;
    case ImageType::Sliced:
      Sliced(mesh, shown, rect);
      break;
    case ImageType::Tiled:
      Tiled(mesh, shown, rect);
      break;
    case ImageType::Filled:
      Filled(mesh, shown, rect);
      break;
  }
}

void Image::Simple(UiMesh& mesh, const Sprite& s, Rect rect) {
  if (preserveAspect && s.height > 0 && rect.Height() > 0) {
    // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2, so the height drops to 50 and
    // the quad is centred.
    const float aspect = static_cast<float>(s.width) / s.height;
    Vec2 size = rect.Size();
    if (size.x / size.y > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    rect = Rect::FromPositionSize(rect.Center() - size * 0.5f, size);
  }
  Part(mesh, s, rect, Vec2(0), Vec2(1), color);
}

void Image::Sliced(UiMesh& mesh, const Sprite& s, Rect rect) {
  // Border in units: left, bottom, right, top; shrunk evenly when the rectangle is too small.
  Vec4 b = s.border / (s.pixelsPerUnit * std::max(0.01f, pixelsPerUnitMultiplier));
  const Vec2 size = rect.Size();
  // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so the slices meet
  // instead of crossing.
  if (b.x + b.z > size.x) {
    const float f = size.x / (b.x + b.z);
    b.x *= f;
    b.z *= f;
  }
  if (b.y + b.w > size.y) {
    const float f = size.y / (b.y + b.w);
    b.y *= f;
    b.w *= f;
  }
  const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
  // Fractions come from the unshrunk border, so a shrunken corner still shows its whole picture.
  const float fx[4] = {0, s.border.x / s.width, 1 - s.border.z / s.width, 1};
  const float fy[4] = {0, s.border.y / s.height, 1 - s.border.w / s.height, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      Part(mesh, s, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, {fx[col], fy[row]},
           {fx[col + 1], fy[row + 1]}, color);
    }
}

void Image::Tiled(UiMesh& mesh, const Sprite& s, Rect rect) {
  const Vec2 tile = s.NativeSize() / std::max(0.01f, pixelsPerUnitMultiplier);
  // A tile of no size would keep the loops below from advancing.
  if (tile.x <= 0 || tile.y <= 0) return;
  for (float y = rect.min.y; y < rect.max.y - 1e-3f; y += tile.y)
    for (float x = rect.min.x; x < rect.max.x - 1e-3f; x += tile.x) {
      // The last tile is cut, not squeezed: with 10 units left for a 40 unit tile, the quad shows
      // the first quarter of the sprite.
      const Vec2 end = glm::min(Vec2(x, y) + tile, rect.max);
      Part(mesh, s, {{x, y}, end}, Vec2(0), (end - Vec2(x, y)) / tile, color);
    }
}

void Image::Filled(UiMesh& mesh, const Sprite& s, Rect rect) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) return Radial(mesh, s, rect);
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  Vec2 from(0), to(1);
  Rect part = rect;
  // Origin 0 fills from the left or bottom, other values from the right or top. At 0.25 from the
  // right, the last quarter of the rectangle takes sprite fractions 0.75 to 1.
  if (fillOrigin == 0) {
    part.max[axis] = rect.min[axis] + rect.Size()[axis] * amount;
    to[axis] = amount;
  } else {
    part.min[axis] = rect.max[axis] - rect.Size()[axis] * amount;
    from[axis] = 1 - amount;
  }
  Part(mesh, s, part, from, to, color);
}

void Image::Radial(UiMesh& mesh, const Sprite& s, Rect rect) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  const Vec2 centre = rect.Center();
  const Vec2 half = rect.Size() * 0.5f;
  // Origins 0 to 3 start at the bottom, right, top and left: -90, 0, 90 and 180 degrees,
  // counter-clockwise from the right.
  const float start = -90.0f + 90.0f * static_cast<float>(std::clamp(fillOrigin, 0, 3));
  const float sweep = 360.0f * amount * (fillClockwise ? -1 : 1);
  const auto edgePoint = [&](float degrees) {
    const Vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Distances along the ray to a vertical and a horizontal side; the shorter is where it leaves
    // the rectangle. A side parallel to the ray counts as very far.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return centre + d * std::min(tx, ty);
  };
  // The swept angles, with every corner in between so each piece stays on one edge.
  std::vector<float> angles{start};
  const float cornerAngle = glm::degrees(std::atan2(half.y, half.x));
  const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  std::vector<float> inside;
  // The sweep can reach from -450 to 540 degrees, so each corner is tried at several whole turns.
  for (float turn = -720; turn <= 720; turn += 360)
    for (float c : corners)
      if (c + turn > lo && c + turn < hi) inside.push_back(c + turn);
  std::sort(inside.begin(), inside.end());
  // A clockwise sweep runs through falling angles, so the corners must too.
  if (sweep < 0) std::reverse(inside.begin(), inside.end());
  angles.insert(angles.end(), inside.begin(), inside.end());
  angles.push_back(start + sweep);
  // Half a square filled clockwise from the top has angles 90, 45, -45 and -90, which make three
  // triangles.
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
    mesh.Polygon(s.texture.get(), {centre, a, b},
                 {TexelAt(s, rect, centre), TexelAt(s, rect, a), TexelAt(s, rect, b)}, color);
  }
}

}  // namespace engine::ui
