#pragma once
#include <string>

namespace platform {

// Hands a link to the device: the browser for a web address, the mail app for a "mailto:"
// address. Each is passed on as one value, never through a shell.
class Links {
 public:
  virtual ~Links() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  // `mailto` is a whole "mailto:" address with its fields already percent-encoded.
  virtual void SendMail(const std::string& mailto) = 0;
};

}  // namespace platform
