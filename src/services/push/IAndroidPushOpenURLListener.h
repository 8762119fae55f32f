#pragma once
#include <functional>
#include <string>

// What the platform's push helper calls with the open URL of a notification the player tapped.
class IAndroidPushOpenURLListener {
 public:
  std::function<void(const std::string&)> OnOpenURLAction;

  void OnOpenURL(const std::string& openURL) const {
    if (OnOpenURLAction) OnOpenURLAction(openURL);
  }
};
