/*
 * Feeds exceptions to the handler and collects what reaches the reporter. Web request failures and
 * timeouts are expected and stay silent.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/Exceptions.h"

namespace {

TEST(ExceptionHelper, ReportsOnlyUnexpectedFailures) {
  engine::Context ctx({}, {});
  std::vector<std::string> reported;
  ExceptionHelper::SetReporter([&](const std::string& what) { reported.push_back(what); });
  auto ptr = [](auto e) { return std::make_exception_ptr(e); };
  ExceptionHelper::Handle(ptr(WebRequestException("refused")));
  ExceptionHelper::Handle(ptr(AggregateException({ptr(TimeoutException("t")), ptr(TimeoutException("u"))})));
  // An aggregate is opened and its parts judged one by one: "w" is dropped, "bad format" is
  // reported.
  ExceptionHelper::Handle(
      ptr(AggregateException({ptr(WebRequestException("w")), ptr(std::invalid_argument("bad format"))})));
  EXPECT_EQ(reported, std::vector<std::string>{"bad format"});
}

}  // namespace
