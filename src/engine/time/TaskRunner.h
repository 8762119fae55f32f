#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TaskStateBase;
}

// The task coroutines of a scheduler: resumes them, cancels them and reports the errors
// nobody awaited. Frames are only destroyed while suspended, never under running code.
class TaskRunner {
 public:
  using ErrorSink = std::function<void(std::exception_ptr)>;

  TaskRunner() = default;
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;
  ~TaskRunner();

  void Track(std::shared_ptr<detail::TaskStateBase> task);
  // Resumes a sleeping task, or cancels it if it, or a task awaiting it, was cancelled.
  void Resume(const std::shared_ptr<detail::TaskStateBase>& task);
  std::coroutine_handle<> Finish(const std::shared_ptr<detail::TaskStateBase>& task);

  // Cancels what was asked to end; the tasks awaiting them wake at the next tick.
  void Sweep();
  // Wakes the tasks whose awaited task was cancelled.
  void WakeAwaiters();
  void ReportErrors(const ErrorSink& sink);
  // Destroys every frame without running any more task code.
  void Shutdown();

  size_t Count() const;

 private:
  void Cancel(const std::shared_ptr<detail::TaskStateBase>& task);
  static bool FullySuspended(const detail::TaskStateBase& task);
  static std::shared_ptr<detail::TaskStateBase> OutermostCancelled(
      const std::shared_ptr<detail::TaskStateBase>& task);

  std::vector<std::shared_ptr<detail::TaskStateBase>> tasks_;
  std::vector<std::shared_ptr<detail::TaskStateBase>> toWake_;
  std::vector<std::shared_ptr<detail::TaskStateBase>> failed_;
};

}  // namespace engine
