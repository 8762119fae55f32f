#pragma once
#include <memory>

namespace engine {

// Shared by every copy: cancelling one cancels the tasks that carry any of them.
class CancellationToken {
 public:
  void Cancel() { *cancelled_ = true; }
  bool IsCancelled() const { return *cancelled_; }

 private:
  std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

}  // namespace engine
