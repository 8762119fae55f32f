#pragma once
#include <string>
#include <string_view>

#include "foundation/Singleton.h"

// The brief tip at the top of the screen that tells the player why something did not happen.
class WeakTipDialog : public Singleton<WeakTipDialog> {
 public:
  // Shows the localised text of `key`.
  static void ShowTip(std::string_view key);
  void SetDescribe(std::string_view key) { describe_ = key; }
  void Show() { ++shown_; }
  const std::string& Describe() const { return describe_; }
  int ShownCount() const { return shown_; }

 private:
  std::string describe_;
  int shown_ = 0;
};
