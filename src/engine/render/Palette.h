#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace engine {

// The game's one set of named colours ({"grass": "#7ccf4a", ...}), as mesh vertex colours:
// RGBA, red in the lowest byte.
class Palette {
 public:
  // A bad entry throws a ContentError naming `file`, the entry and the reason.
  static Palette Parse(const Json& json, const std::string& file);

  std::optional<uint32_t> Find(std::string_view name) const;
  size_t Size() const { return colors_.size(); }

 private:
  std::map<std::string, uint32_t, std::less<>> colors_;
};

}  // namespace engine
