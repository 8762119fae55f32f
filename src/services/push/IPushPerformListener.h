#pragma once
#include <functional>
#include <string>

// Told about the open URL of a push message or notification that opened the game.
class IPushPerformListener {
 public:
  virtual ~IPushPerformListener() = default;
  virtual void OnReceiveNotificationResponse(const std::string& openURL) = 0;
};

// A listener made of one callback.
class SimplePushPerformListener : public IPushPerformListener {
 public:
  explicit SimplePushPerformListener(std::function<void(const std::string&)> callback)
      : callback_(std::move(callback)) {}
  void OnReceiveNotificationResponse(const std::string& openURL) override {
    if (callback_) callback_(openURL);
  }

 private:
  std::function<void(const std::string&)> callback_;
};
