#pragma once
#include <chrono>
#include <type_traits>

namespace engine {

// A span of time as game code writes it: any std::chrono duration (2s, 150ms) or plain seconds.
class Duration {
 public:
  template <class Rep, class Period>
  constexpr Duration(std::chrono::duration<Rep, Period> span)  // NOLINT(google-explicit-constructor)
      : seconds_(std::chrono::duration<double>(span).count()) {}
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr Duration(T seconds) : seconds_(static_cast<double>(seconds)) {}  // NOLINT

  constexpr double Seconds() const { return seconds_; }

 private:
  double seconds_;
};

}  // namespace engine
