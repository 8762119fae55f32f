#include "platform/DeviceFacts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool AllOf(std::string_view text, int (*test)(int)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [test](char c) { return test(c) != 0; });
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

}  // namespace

DeviceFacts DeviceFacts::Read(const ScreenFacts& screen, const Environment& environment) {
  DeviceFacts facts;
  facts.screen = screen;
  facts.cpu = ReadCpuFacts();
  facts.locales = LocaleTags(environment);
  return facts;
}

CpuFacts ReadCpuFacts(const std::filesystem::path& cpuinfo) {
  CpuFacts facts;
  facts.cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::ifstream in(cpuinfo);
  // x86 says "model name"; ARM kernels say "Hardware" or "Model" instead.
  std::string fallback;
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key = Trim(std::string_view(line).substr(0, colon));
    const std::string_view value = Trim(std::string_view(line).substr(colon + 1));
    if (value.empty()) continue;
    if (key == "model name") {
      facts.model = value;
      break;
    }
    if (fallback.empty() && (key == "Hardware" || key == "Model")) fallback = value;
  }
  if (facts.model.empty()) facts.model = fallback.empty() ? "unknown" : fallback;
  return facts;
}

std::string LocaleTag(std::string_view posixLocale) {
  std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const auto underscore = name.find('_');
  const std::string_view language = name.substr(0, underscore);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return {};
  if (underscore == std::string_view::npos) return Lower(language);
  const std::string_view region = name.substr(underscore + 1);
  const bool validRegion = (region.size() == 2 && AllOf(region, std::isalpha)) ||
                           (region.size() == 3 && AllOf(region, std::isdigit));
  if (!validRegion) return {};
  return Lower(language) + "-" + Upper(region);
}

std::vector<std::string> LocaleTags(const Environment& environment) {
  std::vector<std::string> names;
  if (auto list = environment("LANGUAGE")) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      names.emplace_back(rest.substr(0, colon));
      rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = environment(variable)) {
      names.push_back(*value);
      break;
    }
  }
  std::vector<std::string> tags;
  for (const std::string& name : names) {
    std::string tag = LocaleTag(name);
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end())
      tags.push_back(std::move(tag));
  }
  if (tags.empty()) tags.push_back("en-US");
  return tags;
}

}  // namespace platform
