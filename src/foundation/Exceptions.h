#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

// Failure kinds that the exception sink tells apart.

// An awaited web request that failed: an error status or no connection.
class WebRequestException : public std::runtime_error {
 public:
  WebRequestException(const std::string& message, long status = 0)
      : std::runtime_error(message), status_(status) {}
  long Status() const { return status_; }

 private:
  long status_;
};

// Whether a captured failure is a failed web request.
inline bool IsFailedWebRequest(const std::exception_ptr& exception) {
  if (!exception) return false;
  try {
    std::rethrow_exception(exception);
  } catch (const WebRequestException&) {
    return true;
  } catch (...) {
    return false;
  }
}

class TimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OperationCanceledException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Several failures of one operation, handled one by one.
class AggregateException : public std::runtime_error {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner)
      : std::runtime_error("one or more errors occurred"), inner_(std::move(inner)) {}
  const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }

 private:
  std::vector<std::exception_ptr> inner_;
};
