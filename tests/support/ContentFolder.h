#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Context.h"

namespace testing_support {

// A throwaway content folder: write JSON files by key, then run a context on it.
class ContentFolder {
 public:
  ContentFolder() {
    static std::atomic<int> count = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("brisktor-content-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(root_);
  }
  ~ContentFolder() { std::filesystem::remove_all(root_); }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  // Starts from a copy of a whole content folder.
  void CopyFrom(const std::filesystem::path& content) const {
    std::filesystem::copy(content, root_, std::filesystem::copy_options::recursive);
  }
  const std::filesystem::path& Root() const { return root_; }

  void Write(const std::string& key, const std::string& text) const {
    const std::filesystem::path path = root_ / (key + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  engine::ContextOptions Options() const {
    engine::ContextOptions options;
    options.contentDir = root_;
    return options;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace testing_support
