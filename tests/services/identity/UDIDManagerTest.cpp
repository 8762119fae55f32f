/*
 * Tests how the device and account ids are fetched, stored and reused. Transport errors and HTTP
 * 500 are retried and finally thrown, while a 200 reply without usable ids ends the fetch quietly
 * after one request. The tests install a reply handler, run the fetch to its end through the
 * fixture, then look at the recorded requests, the preferences and the manager's readiness. Two
 * parameterized suites run the same checks over the kinds of failure and the kinds of quiet reply.
 */
#include <gtest/gtest.h>

#include "foundation/Exceptions.h"
#include "services/ServicesFixture.h"
#include "services/identity/UDIDManager.h"

namespace {

using brisktor_test::ServicesTest;

platform::HttpResponse Answer(int status, std::string body) {
  platform::HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

platform::HttpResponse NoAnswer(platform::HttpResultKind kind) {
  platform::HttpResponse response;
  response.kind = kind;
  return response;
}

class UDIDManagerTest : public ServicesTest {
 protected:
  // Finish runs the task to its end, and an exception from the fetch comes out of this call, which
  // the EXPECT_THROW checks rely on.
  void Fetch() { Finish(UDIDManager::Instance().TryFetchAsync(0)); }
  std::vector<double> Timeouts() const {
    std::vector<double> timeouts;
    // A request without a timeout shows up as -1, so it cannot pass for one of the expected
    // values.
    for (const auto& request : requests) timeouts.push_back(request.timeoutSeconds.value_or(-1));
    return timeouts;
  }
};

struct FailingBackend {
  const char* name;
  platform::HttpResponse answer;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const FailingBackend& backend, std::ostream* os) {
  *os << backend.name;
}

class UDIDManagerFailures : public UDIDManagerTest, public ::testing::WithParamInterface<FailingBackend> {};

TEST_P(UDIDManagerFailures, FiveAttemptsThenTheFifthErrorEndsTheFetch) {
  answer = [](const platform::HttpRequest&) { return GetParam().answer; };
  EXPECT_THROW(Fetch(), std::exception);
  // One entry per attempt, in order: the first two wait 10 s, then the timeout grows to 11, 14 and
  // 17 s. A change to the retry schedule has to be matched here.
  EXPECT_EQ(Timeouts(), (std::vector<double>{10, 10, 11, 14, 17}));
  EXPECT_EQ(CountPath("/common/unique_device_id"), 5);
  EXPECT_FALSE(UDIDManager::Instance().IsReady());
  EXPECT_FALSE(preferences.Has(UDIDManager::Keys::UDID_KEY));
}

// The ServerError body claims status 1, yet the HTTP code 500 must still make it a failure. The
// names become test name suffixes, so they have to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UDIDManagerFailures,
    ::testing::Values(FailingBackend{"Refused", NoAnswer(platform::HttpResultKind::ConnectionFailed)},
                      FailingBackend{"TimedOut", NoAnswer(platform::HttpResultKind::TimedOut)},
                      FailingBackend{"ServerError", Answer(500, R"({"status":1})")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UDIDManagerTest, TheFailureIsAWebRequestFailureForTheErrorDialog) {
  answer = [](const platform::HttpRequest&) { return Failure(platform::HttpResultKind::ConnectionFailed); };
  EXPECT_THROW(Fetch(), WebRequestException);
}

TEST_F(UDIDManagerTest, IdsFromTheBackendAreKeptAndTheNextLaunchAsksNothing) {
  answer = [](const platform::HttpRequest&) {
    return Reply(200,
                 R"({"status":1,"data":{"unique_device_id":"d-1","auid":"a-1","shms":true,"gdpr":true}})");
  };
  Fetch();
  EXPECT_EQ(UDIDManager::UDID(), "d-1");
  EXPECT_EQ(UDIDManager::AUID(), "a-1");
  EXPECT_TRUE(UDIDManager::GDPR());
  // The creation time is stored as decimal text; the getter must return the same number.
  EXPECT_EQ(UDIDManager::AUIDCreatedTs(),
            std::stoll(preferences.GetString(UDIDManager::Keys::AUID_CREATED_TIME_KEY)));

  Frames(1);
  KillAndRelaunch();
  // Clearing the record leaves just the second launch's requests, so the empty check below proves
  // that the stored ids were enough.
  requests.clear();
  EXPECT_TRUE(UDIDManager::Instance().IsReady());
  Fetch();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(UDIDManager::UDID(), "d-1");
}

struct QuietReply {
  const char* name;
  const char* body;
  bool storesGdpr;
};

void PrintTo(const QuietReply& reply, std::ostream* os) {
  *os << reply.name;
}

class UDIDManagerQuietReplies : public UDIDManagerTest, public ::testing::WithParamInterface<QuietReply> {};

// These end the fetch without ids and without a retry: start-up goes on.
TEST_P(UDIDManagerQuietReplies, EndTheFetchWithoutIds) {
  answer = [](const platform::HttpRequest&) { return Reply(200, GetParam().body); };
  EXPECT_NO_THROW(Fetch());
  EXPECT_EQ(CountPath("/common/unique_device_id"), 1);
  EXPECT_FALSE(UDIDManager::Instance().IsReady());
  EXPECT_EQ(UDIDManager::UDID(), "");
  EXPECT_FALSE(preferences.Has(UDIDManager::Keys::UDID_KEY));
  // The consent key is a separate matter from the ids: it can be written even when the ids are
  // rejected.
  EXPECT_EQ(preferences.Has(UDIDManager::Keys::GDPR_KEY), GetParam().storesGdpr);
}

// An empty account id or a number in place of the device id rejects both ids, not just the bad
// one. WronglyTypedId has no gdpr field and the key is still written, whereas a failure status or
// broken JSON leaves it absent.
INSTANTIATE_TEST_SUITE_P(
    Replies, UDIDManagerQuietReplies,
    ::testing::Values(
        QuietReply{"EmptyAccountId",
                   R"({"status":1,"data":{"unique_device_id":"d-1","auid":"","gdpr":true}})", true},
        QuietReply{"WronglyTypedId", R"({"status":1,"data":{"unique_device_id":7,"auid":"a-1"}})", true},
        QuietReply{"FailureStatus", R"({"status":0,"message":"busy"})", false},
        QuietReply{"TruncatedJson", R"({"status":1,"data":{"unique_dev)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UDIDManagerTest, ARecoveredBackendIsAskedAgainOnTheNextTry) {
  bool up = false;
  // The flag is captured by reference, so setting it later changes the replies without installing
  // a new handler.
  answer = [&up](const platform::HttpRequest&) {
    return up ? Reply(200, R"({"status":1,"data":{"unique_device_id":"d-2","auid":"a-2"}})")
              : Failure(platform::HttpResultKind::ConnectionFailed);
  };
  EXPECT_THROW(Fetch(), WebRequestException);
  up = true;
  Fetch();
  EXPECT_TRUE(UDIDManager::Instance().IsReady());
  // Five failed attempts from the first fetch plus one successful request from the second make 6.
  EXPECT_EQ(CountPath("/common/unique_device_id"), 6);
}

}  // namespace
