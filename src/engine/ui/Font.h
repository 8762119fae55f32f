#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

// A coverage picture of one glyph: white texels whose alpha is the ink, placed by its
// bearing (left of the pen, above the baseline), in pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> alpha;
};

// One face of a font file. Metrics are in ems (font units over units per em, times the
// font's scale), so layout never depends on the pixel size anything is drawn at.
class Font {
 public:
  // Opens the face; a missing or unreadable file throws, naming the file.
  Font(FT_LibraryRec_* library, std::string name, const std::string& file, int faceIndex, float scale);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  // The glyph for a code point; 0 when the face has none.
  uint32_t GlyphIndex(char32_t c);
  float Advance(uint32_t glyph);
  float Kerning(uint32_t left, uint32_t right);
  float Ascender() const { return ascender_; }
  float Descender() const { return descender_; }  // negative, below the baseline
  float Scale() const { return scale_; }

  // Draws a glyph `pixelSize` pixels per em (before the font's scale); with an outline
  // of `outline` pixels the picture is the glyph grown by that much.
  GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, int outline);

  // Faces tried in turn for code points this one lacks.
  std::vector<Font*> fallbacks;

 private:
  FT_LibraryRec_* library_;
  FT_FaceRec_* face_ = nullptr;
  std::string name_;
  std::string file_;
  float scale_;
  float unitsPerEm_ = 1000;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  bool kerning_ = false;
  std::unordered_map<char32_t, uint32_t> glyphs_;
  std::unordered_map<uint32_t, float> advances_;
};

}  // namespace engine::ui
