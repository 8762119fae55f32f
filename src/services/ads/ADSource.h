#pragma once
#include <string>
#include <string_view>

namespace TRVX::Ads {

// The ad sources the game knows: only the mediation "max".
struct ADSource {
  std::string name;

  static const ADSource Max;
  // Exact, case-sensitive match; nothing for an unknown name.
  static const ADSource* ConvertFrom(std::string_view name);
};

}  // namespace TRVX::Ads
