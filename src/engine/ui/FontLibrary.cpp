/*
 * Keeps font definitions by name and opens a face, along with its fallbacks, the first time it is
 * asked for.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace engine::ui {

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
}

FontLibrary::~FontLibrary() {
  // Faces belong to the FreeType library, so the fonts must close before it does.
  open_.clear();
  FT_Done_FreeType(library_);
}

void FontLibrary::Define(std::string name, Entry entry) {
  // Forgets the opened font, so the next Get opens it from the new entry.
  open_.erase(name);
  entries_[std::move(name)] = std::move(entry);
}

Font& FontLibrary::Get(std::string_view name) {
  if (auto it = open_.find(name); it != open_.end()) return *it->second;
  auto entry = entries_.find(name);
  if (entry == entries_.end()) throw std::runtime_error("no font named \"" + std::string(name) + "\"");
  auto font = std::make_unique<Font>(library_, std::string(name), entry->second.file, entry->second.face,
                                     entry->second.scale);
  // Stored before its fallbacks open: if a falls back to b and b to a, the inner Get finds a here
  // and the recursion ends.
  Font& opened = *open_.emplace(std::string(name), std::move(font)).first->second;
  // Fallbacks open with it; a chain that comes back to an open font reuses it.
  for (const std::string& fallback : entry->second.fallbacks)
    if (fallback != name) opened.fallbacks.push_back(&Get(fallback));
  return opened;
}

}  // namespace engine::ui
