#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/SynthRenderer.h"

namespace engine {

// Rendered sounds kept on disk between runs, so a launch reads its music instead of
// rendering a minute of it again. An entry belongs to one recipe text and one build of the
// program (its size and time), so a changed recipe or a new build never hears an old render.
class SoundCache {
 public:
  // Under $XDG_CACHE_HOME (or ~/.cache)/brisktor/sounds/<program>; off when neither is known.
  SoundCache();
  explicit SoundCache(std::filesystem::path folder);

  std::optional<RenderedSound> Load(const std::string& key, const std::string& recipe) const;
  void Store(const std::string& key, const std::string& recipe, const RenderedSound& sound) const;

 private:
  std::filesystem::path PathOf(const std::string& key, const std::string& recipe) const;

  std::filesystem::path folder_;
  std::string build_;  // what tells this build of the program from others
};

}  // namespace engine
