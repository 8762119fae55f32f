#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Environment.h"
#include "platform/JsonLinesFile.h"
#include "platform/Links.h"

namespace platform {

// Links on a desktop: with a display, handed to "xdg-open" as its one argument (spawned
// directly, no shell between); every request is also recorded in a JSON-lines file of the
// profile, which is all that happens without a display. An address that does not start with
// a scheme, or holds a control character, is refused and only recorded.
class DesktopLinks : public Links {
 public:
  DesktopLinks(std::filesystem::path recordFile, const Environment& environment = ProcessEnvironment());
  ~DesktopLinks() override;
  DesktopLinks(const DesktopLinks&) = delete;
  DesktopLinks& operator=(const DesktopLinks&) = delete;

  void OpenUrl(const std::string& url) override;
  void SendMail(const std::string& mailto) override;

  const JsonLinesFile& Record() const { return record_; }

 private:
  void Hand(std::string_view kind, const std::string& address);
  bool Spawn(const std::string& address);
  void ReapChildren();

  bool display_;
  JsonLinesFile record_;
  std::vector<pid_t> children_;
};

// Whether a text can be handed on as a link: a scheme ("https:", "mailto:") first, no
// control characters anywhere.
bool IsLinkAddress(std::string_view address);

}  // namespace platform
