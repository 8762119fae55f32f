#pragma once
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/time/TaskState.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Registers a new task with the running context's scheduler.
Scheduler& TrackTask(std::shared_ptr<TaskStateBase> state);
// Ends a finished task: wakes its awaiter, or holds its error for the scheduler's sink.
std::coroutine_handle<> FinishTask(const std::shared_ptr<TaskStateBase>& state);

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
    std::shared_ptr<TaskStateBase> state = frame.promise().state;  // the frame is about to go
    return FinishTask(state);
  }
  void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
 public:
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  // Runs at once, up to the first suspension.
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& value) {
    this->state->value.emplace(std::forward<U>(value));
  }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() const {}
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> task) : task_(std::move(task)) {}
  bool await_ready() const noexcept { return task_->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    self_ = frame.promise().state;
    task_->continuation = frame;
    task_->awaiter = self_;
    self_->awaiting = task_;
    self_->suspended = true;
  }
  T await_resume() {
    if (self_) {
      self_->awaiting = nullptr;
      self_->suspended = false;
    }
    task_->observed = true;
    if (task_->error) std::rethrow_exception(task_->error);
    if constexpr (!std::is_void_v<T>) return std::move(*task_->value);
  }

 private:
  std::shared_ptr<TaskState<T>> task_;
  std::shared_ptr<TaskStateBase> self_;
};

}  // namespace detail

// A coroutine on the main thread: it runs at once up to its first co_await, then resumes
// inside Scheduler::TickTimers. Dropping the handle leaves it running.
//   Task<void> Sail() { co_await Delay(1.5s); co_await NextFrame(); co_await WaitUntil(ready); }
// Awaiting a task gives its value or rethrows its exception; await a task once. Cancelling
// one (its owner destroyed, its token cancelled) destroys its frame at the next tick, or
// before the owner is deleted, without running more of its code; the task it awaits is
// cancelled with it, and the one awaiting it gets TaskCancelled. An exception nobody awaits
// goes to the scheduler's error sink.
template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  bool Done() const { return state_ && state_->done; }
  // The value of a finished task, or its exception (TaskCancelled when cancelled).
  T Result() {
    if (!Done()) throw std::logic_error("the task has not finished");
    return detail::TaskAwaiter<T>(state_).await_resume();
  }

  // Cancelled when `owner` is destroyed; runs on while it is inactive.
  Task& BoundTo(Binding owner) {
    if (state_) state_->binding = std::move(owner);
    return *this;
  }
  Task& CancelWith(CancellationToken token) {
    if (state_) state_->token = std::move(token);
    return *this;
  }

  detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(state_); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  this->state->frame = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
  this->state->scheduler = &TrackTask(this->state);
  return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
  state->frame = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
  state->scheduler = &TrackTask(state);
  return Task<void>(state);
}

}  // namespace detail
}  // namespace engine
