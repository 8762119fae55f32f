/*
 * Checks link addresses, starts the desktop's opener for them and records each request with its
 * outcome. Both public calls go through Hand, which also collects openers that have ended.
 */
#include "platform/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

extern char** environ;

namespace platform {

bool IsLinkAddress(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // Requiring a letter first also keeps an address such as "-x:y" from reaching the opener as an
  // option.
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char c : address) {
    // The cast keeps UTF-8 bytes of 0x80 and above from counting as negative where char is signed,
    // so they pass.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

DesktopLinks::DesktopLinks(std::filesystem::path recordFile, const Environment& environment)
    : display_(environment("DISPLAY") || environment("WAYLAND_DISPLAY")), record_(std::move(recordFile)) {}

DesktopLinks::~DesktopLinks() {
  ReapChildren();
}

void DesktopLinks::OpenUrl(const std::string& url) {
  Hand("open_url", url);
}

void DesktopLinks::SendMail(const std::string& mailto) {
  Hand("send_mail", mailto);
}

void DesktopLinks::Hand(std::string_view kind, const std::string& address) {
  ReapChildren();
  nlohmann::json record{{"kind", kind}, {"address", address}};
  if (!IsLinkAddress(address)) {
    record["refused"] = "not a link address";
  } else {
    // Without a display Spawn isn't tried. True means only that the opener started, not that it
    // showed the link.
    record["opened"] = display_ && Spawn(address);
  }
  record_.Append(record);
}

bool DesktopLinks::Spawn(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  // The argument array must hold writable strings and end with a null pointer, hence the local
  // copies.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(child);
  return true;
}

// The opener usually hands over and ends at once; collect those that ended, never wait.
void DesktopLinks::ReapChildren() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    // Zero means still running, so the child is kept; its id (ended) or -1 (nothing to collect)
    // drops it from the list.
    return waitpid(child, &status, WNOHANG) != 0;
  });
}

}  // namespace platform
