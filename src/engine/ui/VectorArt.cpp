/*
 * Paints a JSON recipe into an image by sampling signed distances. Reader turns each layer into a
 * Shape measured in texels, with y pointing up; Draw evaluates it at texel centres, converts
 * distance to coverage and blends or erases in list order on a float RGBA canvas, which becomes
 * bytes at the end. A recipe-wide outline goes down first, so it lies beneath every layer. Code
 * after a Fail call counts on it not returning.
 */
#include "engine/ui/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {

// A shape as a signed distance in texels: negative inside.
struct Shape {
  // Holds copies of its numbers and points, so it stays valid after the Reader that made it is
  // gone.
  std::function<float(Vec2)> distance;
  // Limits which texels Draw visits and sets the height its gradient runs over.
  Rect bounds;
};

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Clamping makes the end points the nearest ones beyond the segment, which gives strokes round
  // ends. A segment of zero length counts as the point a.
  const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0;
  return glm::length(pa - ba * h);
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips for
// each edge that a ray from p towards +x crosses, so winding order doesn't matter. In the square
// (0,0) to (4,4), the point (1,2) crosses only the edge x=4 and is 1 from x=0, giving -1.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // The >= and < pair counts a vertex at p's height for one of its two edges, not both.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = Cross(e, w)> 0;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

Rect BoundsOf(const std::vector<Vec2>& points, float grow) {
  Rect r{points[0], points[0]};
  for (Vec2 p : points) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r.Inflate(grow);
}

class Reader {
 public:
  Reader(const Json& layer, const FieldContext& at, float scale) : layer_(layer), at_(at), scale_(scale) {}

  // Returns the value unscaled, as degrees and counts need; Length is the scaled form, and its
  // fallback is in UI units too.
  float Number(const char* key, float fallback) const {
    if (!layer_.contains(key)) return fallback;
    float v = 0;
    ReadField(v, layer_[key], at_.Child(key));
    return v;
  }
  float Length(const char* key, float fallback = 0) const { return Number(key, fallback) * scale_; }
  float Required(const char* key) const {
    if (!layer_.contains(key)) at_.Child(key).Fail("missing");
    return Length(key);
  }
  Vec2 Point(const char* key) const {
    if (!layer_.contains(key)) at_.Child(key).Fail("missing");
    Vec2 v;
    ReadField(v, layer_[key], at_.Child(key));
    return v * scale_;
  }
  std::vector<Vec2> Points(const char* key, size_t least) const {
    if (!layer_.contains(key)) at_.Child(key).Fail("missing");
    std::vector<Vec2> points;
    ReadField(points, layer_[key], at_.Child(key));
    if (points.size() < least) at_.Child(key).Fail("needs at least " + std::to_string(least) + " points");
    for (Vec2& p : points) p *= scale_;
    return points;
  }

  Shape MakeShape() const {
    if (!layer_.contains("shape") || !layer_["shape"].is_string())
      at_.Child("shape").Fail("missing shape name");
    const std::string kind = layer_["shape"].get<std::string>();
    const float round = Length("round");
    Shape s;
    if (kind == "roundRect") {
      Vec4 r;
      if (!layer_.contains("rect")) at_.Child("rect").Fail("missing");
      ReadField(r, layer_["rect"], at_.Child("rect"));
      r *= scale_;
      // The cap keeps the corners from overlapping: a 20 by 10 rectangle with radius 8 gets 5, a
      // pill. Without a radius the corners are square.
      const float radius = std::min({Length("radius"), r.z * 0.5f, r.w * 0.5f});
      const Vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
      const Vec2 half = Vec2(r.z, r.w) * 0.5f - Vec2(radius);
      s.distance = [=](Vec2 p) {
        // q is how far p lies beyond a box shrunk by the radius, which the final subtraction adds
        // back. At the centre of a 20 by 10 rectangle with radius 2, half is (8,3), q is (-8,-3)
        // and the result is -3 - 2 = -5.
        const Vec2 q = glm::abs(p - centre) - half;
        return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      };
      s.bounds = {Vec2(r.x, r.y), Vec2(r.x + r.z, r.y + r.w)};
    } else if (kind == "circle" || kind == "ring") {
      const Vec2 c = Point("center");
      const float radius = Required("radius");
      const float width = kind == "ring" ? Required("width") : 0;
      // The radius runs to the middle of the band: radius 10 with width 4 covers 8 to 12.
      if (kind == "ring")
        s.distance = [=](Vec2 p) { return std::abs(glm::length(p - c) - radius) - width * 0.5f; };
      else
        s.distance = [=](Vec2 p) { return glm::length(p - c) - radius; };
      s.bounds = Rect{c, c}.Inflate(radius + width * 0.5f);
    } else if (kind == "star" || kind == "polygon") {
      std::vector<Vec2> points;
      if (kind == "star") {
        const Vec2 c = Point("center");
        const float outer = Required("radius");
        const float inner = Required("inner");
        const int count = static_cast<int>(Number("points", 5));
        for (int i = 0; i < count * 2; ++i) {
          // Vertices alternate between outer and inner, starting straight up. Five points step by
          // 36 degrees: 90 outer, 126 inner, 162 outer.
          const float angle = glm::radians(90.0f + 180.0f * i / count);
          points.push_back(c + Vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? inner : outer));
        }
      } else {
        points = Points("points", 3);
      }
      s.distance = [points](Vec2 p) { return PolygonDistance(p, points); };
      s.bounds = BoundsOf(points, 0);
    } else if (kind == "arc") {
      // A stroke along a circle from `from` to `to` degrees, counter-clockwise, round ends.
      const Vec2 c = Point("center");
      const float radius = Required("radius");
      const float half = Required("width") * 0.5f;
      const float from = Number("from", 0), to = Number("to", 90);
      const Vec2 a = c + radius * Vec2(std::cos(glm::radians(from)), std::sin(glm::radians(from)));
      const Vec2 b = c + radius * Vec2(std::cos(glm::radians(to)), std::sin(glm::radians(to)));
      s.distance = [=](Vec2 p) {
        // atan2 gives -180 to 180, so the angle is raised to at least `from`. For an arc from 90
        // to 270, -120 becomes 240 and falls inside.
        float angle = glm::degrees(std::atan2(p.y - c.y, p.x - c.x));
        while (angle < from) angle += 360;
        if (angle <= to) return std::abs(glm::length(p - c) - radius) - half;
        // Outside the sweep the nearer end point counts, which forms the round caps.
        return std::min(glm::length(p - a), glm::length(p - b)) - half;
      };
      // Covers the whole circle, so a gradient on an arc also spans the full circle's height.
      s.bounds = Rect{c, c}.Inflate(radius + half);
    } else if (kind == "line") {
      const std::vector<Vec2> points = Points("points", 2);
      const float half = Required("width") * 0.5f;
      s.distance = [points, half](Vec2 p) {
        float d = 1e9f;
        for (size_t i = 1; i < points.size(); ++i)
          d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - half;
      };
      s.bounds = BoundsOf(points, half);
    } else {
      at_.Child("shape").Fail("unknown shape \"" + kind + "\"");
    }
    // Subtracting from the distance pushes the edge outwards and rounds its corners, so the shape
    // grows by `round` on each side and its bounds must grow too.
    if (round > 0) {
      auto inner = s.distance;
      s.distance = [inner, round](Vec2 p) { return inner(p) - round; };
      s.bounds = s.bounds.Inflate(round);
    }
    return s;
  }

 private:
  // Both references must outlive the Reader, so it is either used within one expression or built
  // on named locals.
  const Json& layer_;
  const FieldContext& at_;
  float scale_;
};

// Straight-alpha "over": the picture keeps clean colours at its soft edges.
void Blend(float* dst, Vec4 src, float coverage) {
  // Dividing by outA keeps the colour undimmed: half coverage of opaque red on a clear texel gives
  // full red at alpha 0.5. The early return avoids dividing by zero when both are clear.
  const float a = src.a * coverage;
  if (a <= 0) return;
  const float outA = a + dst[3] * (1 - a);
  for (int i = 0; i < 3; ++i) dst[i] = (src[i] * a + dst[i] * dst[3] * (1 - a)) / outA;
  dst[3] = outA;
}

// The edge itself gets 0.5, and softness is the width of the ramp around it: at softness 4, a
// distance of 1 gives 0.25.
float Coverage(float distance, float softness) {
  return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

// One band around all the shapes together, under them: crossing strokes stay clean.
void OutlineAll(const Json& recipe, const Json& layers, const VectorArt::ColorLookup& color,
                const FieldContext& at, float scale, int w, int h, std::vector<float>& canvas, bool& tinted) {
  float width = 0;
  ReadField(width, recipe["outline"], at.Child("outline"));
  width *= scale;
  const Vec4 tint = recipe.contains("outlineColor") ? color(recipe["outlineColor"], at.Child("outlineColor"))
                                                    : Vec4(0, 0, 0, 1);
  std::vector<Shape> shapes;
  // Cut layers add no shape to the ring, but when Draw reaches them they erase the band wherever
  // they overlap it.
  for (size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].value("cut", false))
      shapes.push_back(Reader(layers[i], at.Child("layers").Child(i), scale).MakeShape());
  for (size_t t = 0; t < canvas.size(); t += 4)
    for (int c = 0; c < 3; ++c) canvas[t + c] = tint[c];
  tinted = true;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const Vec2 p(col + 0.5f, h - row - 0.5f);
      float d = 1e9f;
      // The minimum joins the shapes into one, so no band appears where they overlap. With no
      // shapes, d stays huge and nothing is painted.
      for (const Shape& shape : shapes) d = std::min(d, shape.distance(p));
      Blend(&canvas[(static_cast<size_t>(row) * w + col) * 4], tint, Coverage(d - width, 1));
    }
}

}  // namespace

engine::Image VectorArt::Draw(const Json& recipe, const ColorLookup& color, const FieldContext& at,
                              float scale) {
  if (!recipe.is_object()) at.Fail("expected a sprite recipe");
  if (!recipe.contains("size")) at.Child("size").Fail("missing");
  Vec2 size;
  ReadField(size, recipe["size"], at.Child("size"));
  const int w = std::max(1, static_cast<int>(std::lround(size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(size.y * scale)));
  if (!recipe.contains("layers") || !recipe["layers"].is_array()) at.Child("layers").Fail("expected a list");
  const Json& layers = recipe["layers"];

  std::vector<float> canvas(static_cast<size_t>(w) * h * 4, 0);
  bool tinted = false;
  if (recipe.contains("outline")) OutlineAll(recipe, layers, color, at, scale, w, h, canvas, tinted);
  for (size_t i = 0; i < layers.size(); ++i) {
    const Json& layer = layers[i];
    const FieldContext here = at.Child("layers").Child(i);
    const Reader read(layer, here, scale);
    const Shape shape = read.MakeShape();
    const bool cut = layer.value("cut", false);
    const Vec4 fill = layer.contains("color") ? color(layer["color"], here.Child("color")) : Vec4(1);
    const Vec4 top = layer.contains("top") ? color(layer["top"], here.Child("top")) : fill;
    const float outline = read.Length("outline");
    const Vec4 outlineColor = layer.contains("outlineColor")
                                  ? color(layer["outlineColor"], here.Child("outlineColor"))
                                  : Vec4(0, 0, 0, 1);
    const Vec2 offset = layer.contains("offset") ? read.Point("offset") : Vec2(0);
    // At least one texel, so unblurred edges are still smoothed and Coverage never divides by
    // zero.
    const float softness = std::max(1.0f, read.Length("blur"));
    if (!tinted) {
      // Fully clear texels take the first colour, so filtering never darkens an edge.
      const Vec4 base = outline > 0 ? outlineColor : fill;
      for (size_t t = 0; t < canvas.size(); t += 4)
        for (int c = 0; c < 3; ++c) canvas[t + c] = base[c];
      tinted = true;
    }
    // The floor of 1 keeps the gradient's division valid for a flat shape.
    const float span = std::max(1.0f, shape.bounds.Height());
    // Texels beyond the shape, its outline and its soft edge stay as they are.
    const Rect reach =
        Rect{shape.bounds.min + offset, shape.bounds.max + offset}.Inflate(outline + softness + 1);
    // Rows count down from the top while y points up, so the upper edge gives the first row: with
    // h 100, y from 30 to 80 becomes rows 20 to 70.
    const int rowFrom = std::clamp(static_cast<int>(h - reach.max.y), 0, h);
    const int rowTo = std::clamp(static_cast<int>(std::ceil(h - reach.min.y)), 0, h);
    const int colFrom = std::clamp(static_cast<int>(reach.min.x), 0, w);
    const int colTo = std::clamp(static_cast<int>(std::ceil(reach.max.x)), 0, w);
    for (int row = rowFrom; row < rowTo; ++row) {
      for (int col = colFrom; col < colTo; ++col) {
        // Moving the sample point back by the offset moves the shape forward by it.
        const Vec2 p = Vec2(col + 0.5f, h - row - 0.5f) - offset;
        const float d = shape.distance(p);
        float* texel = &canvas[(static_cast<size_t>(row) * w + col) * 4];
        if (cut) {
          // Scales down the alpha of what is painted so far; later layers can still cover the
          // hole.
          texel[3] *= 1 - Coverage(d, softness);
          continue;
        }
        // The outline also fills the shape's inside, so the fill's soft edge blends into it and a
        // translucent fill shows it through.
        if (outline > 0) Blend(texel, outlineColor, Coverage(d - outline, softness));
        // Runs from 0 at the bottom to 1 at the top: with bounds from 10 to 30, y 25 gives 0.75,
        // three quarters `top`.
        const float t = std::clamp((p.y - shape.bounds.min.y) / span, 0.0f, 1.0f);
        Blend(texel, glm::mix(fill, top, t), Coverage(d, softness));
      }
    }
  }

  engine::Image image;
  image.width = w;
  image.height = h;
  image.pixels.resize(canvas.size());
  for (size_t t = 0; t < canvas.size(); ++t)
    image.pixels[t] = static_cast<uint8_t>(std::lround(std::clamp(canvas[t], 0.0f, 1.0f) * 255));
  return image;
}

}  // namespace engine::ui
