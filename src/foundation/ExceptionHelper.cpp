/*
 * Sorts exceptions by rethrowing them: expected kinds are swallowed, aggregates are split, and the
 * rest go to Report, which uses the current context's reporter or else the log.
 */
#include "foundation/ExceptionHelper.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "foundation/Exceptions.h"

namespace {

struct ReporterSlot {
  ExceptionHelper::Reporter reporter;
};

void Report(const std::string& what) {
  if (engine::Context::HasCurrent()) {
    auto& slot = engine::Context::Current().Single<ReporterSlot>();
    if (slot.reporter) {
      slot.reporter(what);
      return;
    }
  }
  engine::LogError("unexpected exception: {}", what);
}

}  // namespace

void ExceptionHelper::SetReporter(Reporter reporter) {
  engine::Context::Current().Single<ReporterSlot>().reporter = std::move(reporter);
}

void ExceptionHelper::Handle(std::exception_ptr exception, UploadMode uploadMode) {
  if (!exception) return;
  // The specific handlers must come before std::exception, their common base, which would
  // otherwise catch them too.
  try {
    std::rethrow_exception(exception);
  } catch (const WebRequestException&) {
  } catch (const TimeoutException&) {
  } catch (const OperationCanceledException&) {
  } catch (const AggregateException& aggregate) {
    // Each inner exception is sorted separately: a timeout beside a std::logic_error gives one
    // report.
    for (const auto& inner : aggregate.InnerExceptions()) Handle(inner, uploadMode);
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("unknown exception");
  }
}
