#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::ui {
class Font;
}

namespace contentcheck {

using Json = nlohmann::ordered_json;

// The placeholders of a text, each as written: "_$$_" or "_$$0$$_", "_$$1$$_"...
std::multiset<std::string> Placeholders(const std::string& text);

// A name that code hands to a lookup as a literal, with where it is written.
struct NamedInCode {
  std::string file;  // relative to the source tree
  int line = 0;
};
// The first argument of every call to one of `calls` ("I18N::Text", ".Open") in the code below
// source/src: a text literal, or a constant "kName" of the same file.
std::map<std::string, NamedInCode> NamesInCode(const std::filesystem::path& source,
                                               const std::vector<std::string>& calls);
// Text keys: the first argument of every call that takes a key.
std::map<std::string, NamedInCode> TextKeysInCode(const std::filesystem::path& source);

// The font, or one of its fallbacks, draws the character.
bool HasGlyph(engine::ui::Font& font, char32_t c);

// The key of every LocalizedText label in a content tree, by JSON path.
void LabelKeys(const Json& node, const std::string& path, std::map<std::string, std::string>& keys);

}  // namespace contentcheck
