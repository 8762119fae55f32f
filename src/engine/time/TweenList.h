#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Tracked;
namespace detail {
class TweenState;
}

// The top-level tweens and sequences of a scheduler, played in the order they started.
class TweenList {
 public:
  using ErrorSink = std::function<void(std::exception_ptr)>;

  void Add(std::shared_ptr<detail::TweenState> tween);
  // Tweens added meanwhile start on the next update.
  void Tick(double dt, double realDt, const ErrorSink& onError);
  void KillTweensOf(const Tracked& owner);
  void Clear();

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine
