#pragma once
#include <optional>

#include "platform/PushMessaging.h"

namespace platform {

// Push on a desktop: no server sends anything. It can be made with a token and with the
// message that "launched" the app, which it hands over as soon as their listeners are set.
class DesktopPushMessaging : public PushMessaging {
 public:
  DesktopPushMessaging(std::optional<std::string> token = std::nullopt,
                       std::optional<PushMessage> launchMessage = std::nullopt)
      : token_(std::move(token)), launchMessage_(std::move(launchMessage)) {}

  void SetTokenListener(std::function<void(const std::string&)> listener) override {
    if (listener && token_) listener(*token_);
  }
  void SetMessageListener(std::function<void(const PushMessage&)> listener) override {
    if (listener && launchMessage_) listener(*launchMessage_);
  }
  // Kept, though no notification is ever tapped here.
  void SetOpenUrlListener(std::function<void(const std::string&)> listener) override {
    openUrlListener_ = std::move(listener);
  }

 private:
  std::optional<std::string> token_;
  std::optional<PushMessage> launchMessage_;
  std::function<void(const std::string&)> openUrlListener_;
};

}  // namespace platform
