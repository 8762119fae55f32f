/*
 * Gathers what is known about the machine from cpuinfo, the firmware tables, os-release, uname,
 * sysconf and the locale variables. DeviceFacts::Read calls the readers one after another and
 * copies the caller's screen in unchanged. The readers share no state, and a source that cannot be
 * read yields a fallback such as "unknown", 0 or "en-US" instead of an error. Their file paths are
 * parameters, so they can be pointed at other files.
 */
#include "platform/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>

#include <fstream>
#include <thread>

namespace platform {

namespace {

// The result views into `text`, so it is valid only while the underlying string lives. A "\r" is
// dropped at the end only, which takes care of CRLF lines.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Empty text fails, although std::all_of alone would accept it.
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
  facts.model = ReadDeviceModel();
  facts.operatingSystem = ReadOperatingSystem();
  facts.locales = LocaleTags(environment);
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell, and memoryMb then stays 0. The product is widened
  // before multiplying, and the shift by 20 turns bytes into megabytes: 4194304 pages of 4096
  // bytes give 16384.
  if (pages > 0 && pageSize > 0)
    facts.memoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize >> 20);
  return facts;
}

std::string DeviceFacts::LocaleList() const {
  std::string joined;
  // The separator depends on what is joined so far, so the first tag gets none and an empty list
  // gives "".
  for (const std::string& tag : locales) joined += (joined.empty() ? "" : ",") + tag;
  return joined;
}

CpuFacts ReadCpuFacts(const std::filesystem::path& cpuinfo) {
  CpuFacts facts;
  // hardware_concurrency() may return 0 when the count is unknown; at least one core is reported.
  facts.cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::ifstream in(cpuinfo);
  // x86 says "model name"; ARM kernels say "Hardware" or "Model" instead.
  std::string fallback;
  // Lines are "key : value", split at the first colon, so a value may contain more of them. A
  // missing file skips the loop and leaves "unknown" and 0 MHz.
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key = Trim(std::string_view(line).substr(0, colon));
    const std::string_view value = Trim(std::string_view(line).substr(colon + 1));
    if (value.empty()) continue;
    // atoi stops at the decimal point: "2400.123" becomes 2400.
    if (key == "cpu MHz" && facts.frequencyMhz == 0)
      facts.frequencyMhz = std::atoi(std::string(value).c_str());
    if (key == "model name" && facts.model.empty()) facts.model = value;
    // Kept apart from facts.model so that a "model name" further down still wins.
    if (fallback.empty() && (key == "Hardware" || key == "Model")) fallback = value;
    // The first core says all there is to know.
    if (!facts.model.empty() && facts.frequencyMhz != 0) break;
  }
  if (facts.model.empty()) facts.model = fallback.empty() ? "unknown" : fallback;
  return facts;
}

namespace {

// Empty when the file is missing or unreadable, which Meaningful() then turns down.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return std::string(Trim(line));
}

// Firmware fillers that name nothing.
bool Meaningful(std::string_view text) {
  return !text.empty() && text != "To Be Filled By O.E.M." && text != "System Product Name" &&
         text != "Default string";
}

}  // namespace

std::string ReadDeviceModel(const std::filesystem::path& dmiDir) {
  const std::string vendor = FirstLine(dmiDir / "sys_vendor");
  const std::string product = FirstLine(dmiDir / "product_name");
  if (!Meaningful(product)) return Meaningful(vendor) ? vendor : "unknown";
  // A product that already begins with its vendor is not prefixed again: "Acme" and "Acme Book"
  // give "Acme Book".
  if (!Meaningful(vendor) || product.starts_with(vendor)) return product;
  return vendor + " " + product;
}

std::string ReadOperatingSystem(const std::filesystem::path& osRelease) {
  std::string name;
  std::ifstream in(osRelease);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME=". The loop reads on, so the last such line counts.
    name = line.substr(12);
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\''))
      name = name.substr(1, name.size() - 2);
  }
  utsname system{};
  const std::string kernel = uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "";
  if (name.empty() && kernel.empty()) return "unknown";
  // At most one of the two has text here, so the sum is that one without a separator.
  if (name.empty() || kernel.empty()) return name + kernel;
  return name + " / " + kernel;
}

std::string LocaleTag(std::string_view posixLocale) {
  // The encoding and modifier go first, so that "C.UTF-8" is recognised as "C" below.
  std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const auto underscore = name.find('_');
  // Without an underscore the position is npos and substr takes the whole name.
  const std::string_view language = name.substr(0, underscore);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return {};
  if (underscore == std::string_view::npos) return Lower(language);
  const std::string_view region = name.substr(underscore + 1);
  // A region is two letters or three digits: "es_419" gives "es-419", while "zh_Hant_TW" leaves
  // "Hant_TW" and is rejected.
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
    // The first variable that is set ends the search even if it names no language: LC_ALL=C hides
    // LANG.
    if (auto value = environment(variable)) {
      names.push_back(*value);
      break;
    }
  }
  std::vector<std::string> tags;
  for (const std::string& name : names) {
    std::string tag = LocaleTag(name);
    // A repeated tag keeps its first, most wanted place. LANGUAGE "ja:en_US" with LANG
    // "ja_JP.UTF-8" gives "ja", "en-US", "ja-JP".
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end())
      tags.push_back(std::move(tag));
  }
  if (tags.empty()) tags.push_back("en-US");
  return tags;
}

}  // namespace platform
