/*
 * Wraps one FreeType face: the constructor opens it and derives line metrics in ems, glyph indices
 * and advances are cached, and Rasterize renders coverage pictures. Layout metrics are read
 * unscaled, in font units, so they do not depend on the pixel size Rasterize last set on the same
 * face.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <stdexcept>

namespace engine::ui {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
  throw std::runtime_error("font " + file + ": " + what);
}

}  // namespace

Font::Font(FT_LibraryRec_* library, std::string name, const std::string& file, int faceIndex, float scale)
    : library_(library), name_(std::move(name)), file_(file), scale_(scale) {
  const FT_Error error = FT_New_Face(library_, file.c_str(), faceIndex, &face_);
  if (error == FT_Err_Cannot_Open_Resource) Fail(file, "cannot be opened (is the font package installed?)");
  if (error)
    Fail(file, "cannot be read as face " + std::to_string(faceIndex) + " (FreeType error " +
                   std::to_string(error) + ")");
  unitsPerEm_ = static_cast<float>(face_->units_per_EM);
  // The typographic metrics of OS/2 describe the design; hhea often pads for accents.
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
      os2 && os2->version != 0xFFFF) {
    ascender_ = os2->sTypoAscender / unitsPerEm_ * scale_;
    descender_ = os2->sTypoDescender / unitsPerEm_ * scale_;
  } else {
    // Reached when the face has no usable OS/2 table; FreeType marks a missing one with version
    // 0xFFFF.
    ascender_ = face_->ascender / unitsPerEm_ * scale_;
    descender_ = face_->descender / unitsPerEm_ * scale_;
  }
  kerning_ = FT_HAS_KERNING(face_);
}

Font::~Font() {
  if (face_) FT_Done_Face(face_);
}

uint32_t Font::GlyphIndex(char32_t c) {
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
  // FreeType answers 0 for a code point the face lacks, and that is cached too.
  const uint32_t index = FT_Get_Char_Index(face_, c);
  glyphs_.emplace(c, index);
  return index;
}

float Font::Advance(uint32_t glyph) {
  if (auto it = advances_.find(glyph); it != advances_.end()) return it->second;
  float advance = 0;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) == 0)
    advance = static_cast<float>(face_->glyph->advance.x) / unitsPerEm_ * scale_;
  // A glyph that failed to load is stored with advance 0, so it is not tried again.
  advances_.emplace(glyph, advance);
  return advance;
}

float Font::Kerning(uint32_t left, uint32_t right) {
  if (!kerning_) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
  return static_cast<float>(delta.x) / unitsPerEm_ * scale_;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelSize, int outline) {
  GlyphBitmap out;
  // A 40 pixel request at font scale 0.9 renders at 36; the floor of 1 keeps tiny requests valid.
  const int pixels = std::max(1, static_cast<int>(std::lround(pixelSize * scale_)));
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) != 0) return out;
  // Unhinted, so the pictures keep the proportions layout measured.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face_->glyph, &shape) != 0) return out;
  if (outline > 0 && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_, &stroker) == 0) {
      // FreeType takes the radius in 26.6 fixed point, so 2 pixels are passed as 128.
      FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // The false asks for the outer border; the true frees the original glyph once the stroked
      // one replaces it in `shape`.
      FT_Glyph_StrokeBorder(&shape, stroker, false, true);
      FT_Stroker_Done(stroker);
    }
  }
  // On success the bitmap replaces the outline in `shape`, so the one FT_Done_Glyph below frees
  // whichever is left. On failure the picture stays empty.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    out.width = static_cast<int>(bitmap->bitmap.width);
    out.height = static_cast<int>(bitmap->bitmap.rows);
    out.left = bitmap->left;
    out.top = bitmap->top;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    // Copied by row because the bitmap's pitch can differ from its width, while `alpha` is tightly
    // packed.
    for (int row = 0; row < out.height; ++row)
      for (int col = 0; col < out.width; ++col)
        out.alpha[static_cast<size_t>(row) * out.width + col] =
            bitmap->bitmap.buffer[row * bitmap->bitmap.pitch + col];
  }
  FT_Done_Glyph(shape);
  return out;
}

}  // namespace engine::ui
