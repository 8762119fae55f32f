#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A record of what the desktop stand-ins were asked to do: one JSON object a line, appended.
// When it grows past `maxLines`, the older half is dropped, so it stays small for good.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path, std::size_t maxLines = 1000);

  // Problems writing are swallowed: a record must never stop the game.
  void Append(const nlohmann::json& record);
  // Every record that reads as JSON, oldest first.
  std::vector<nlohmann::json> Read() const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  void Trim();

  std::filesystem::path path_;
  std::size_t maxLines_;
  std::size_t lines_ = 0;
  bool counted_ = false;
};

}  // namespace platform
