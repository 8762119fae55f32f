#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Binding.h"
#include "engine/time/CancellationToken.h"
#include "engine/time/TimerHandle.h"

namespace engine {

class Scheduler;

// What awaiting a cancelled task throws. A cancelled task at the top ends quietly.
class TaskCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "task cancelled"; }
};

namespace detail {

// One run of a task coroutine, shared by its frame, its Task handles and the scheduler. It
// outlives the frame, which goes as soon as the coroutine ends or is cancelled.
class TaskStateBase {
 public:
  Scheduler* scheduler = nullptr;
  std::coroutine_handle<> frame;         // null once ended
  std::coroutine_handle<> continuation;  // the frame awaiting this task
  std::weak_ptr<TaskStateBase> awaiter;  // and its task
  std::shared_ptr<TaskStateBase> awaiting;
  TimerHandle wait;  // the scheduler wait it sleeps on
  std::exception_ptr waitError;
  std::exception_ptr error;
  Binding binding;
  std::optional<CancellationToken> token;
  bool done = false;
  bool suspended = false;  // false while its code runs
  bool observed = false;   // someone read the outcome

  bool CancelRequested() const { return (token && token->IsCancelled()) || !binding.Alive(); }
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

}  // namespace detail
}  // namespace engine
