/*
 * Appends JSON records to a text file, one per line, and cuts the file back when it grows too
 * long. The line count is read from disk once, at the first Append(), and kept in memory from then
 * on. Read() goes to the file each time and skips lines that do not parse.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <string>

namespace platform {

namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

// At least 2, so that the half kept by Trim() is never zero lines.
JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t maxLines)
    : path_(std::move(path)), maxLines_(std::max<std::size_t>(maxLines, 2)) {}

void JsonLinesFile::Append(const nlohmann::json& record) {
  if (!counted_) {
    lines_ = ReadLines(path_).size();
    counted_ = true;
  }
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  {
    std::ofstream out(path_, std::ios::app);
    // Invalid UTF-8 is replaced; by default dump() would throw on it.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) return;
  }
  // The stream is closed by now, so Trim() reads the new line too.
  if (++lines_ > maxLines_) Trim();
}

void JsonLinesFile::Trim() {
  std::vector<std::string> lines = ReadLines(path_);
  const std::size_t keep = maxLines_ / 2;
  const std::size_t from = lines.size() > keep ? lines.size() - keep : 0;
  const std::filesystem::path fresh = path_.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::trunc);
    for (std::size_t i = from; i < lines.size(); ++i) out << lines[i] << '\n';
    if (!out) return;
  }
  std::error_code ignored;
  std::filesystem::rename(fresh, path_, ignored);
  lines_ = lines.size() - from;
}

std::vector<nlohmann::json> JsonLinesFile::Read() const {
  std::vector<nlohmann::json> records;
  for (const std::string& line : ReadLines(path_)) {
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_discarded()) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace platform
