#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

// The fonts of the theme by name ("latin", "jp", ...). A face opens on first use, so a
// language nobody shows costs nothing; a file that cannot be opened throws, naming it.
class FontLibrary {
 public:
  struct Entry {
    std::string file;
    int face = 0;
    float scale = 1;
    std::vector<std::string> fallbacks;
  };

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  void Define(std::string name, Entry entry);
  bool Has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }
  Font& Get(std::string_view name);

 private:
  FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> open_;
};

}  // namespace engine::ui
