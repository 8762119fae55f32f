/*
 * Checks how the offset between server and device time is measured, kept and retried. ServerAhead
 * scripts a server clock, a fetch sends the request, and running frames delivers the answer and
 * moves the device clock, so offsets can be stated to the millisecond. The number of sync requests
 * shows which answers arm a retry.
 */
#include "foundation/network/TimeCorrectionManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/network/BackendFixture.h"

namespace {

using brisktor_test::BackendTest;
using platform::HttpResultKind;

class TimeCorrection : public BackendTest {
 protected:
  // An answer comes at the next frame: the offset gains that round trip and half of it.
  static constexpr int64_t kTrip = kFrameMillis + kFrameMillis / 2;

  TimeCorrectionManager& Manager() { return TimeCorrectionManager::Instance(); }
  int Syncs() const { return CountPath("/common/time/sync"); }

  // The server's clock runs `ahead` of the device; each answer takes `delay` beyond the frame.
  void ServerAhead(int64_t ahead, int64_t delay = 0) {
    answer = [this, ahead, delay](const platform::HttpRequest&) {
      clock.Advance(std::chrono::milliseconds(delay));
      return Reply(200,
                   fmt::format(R"({{"status":1,"data":{{"timestamp":{}}}}})", clock.UtcMillis() + ahead));
    };
  }
};

TEST_F(TimeCorrection, AGoodAnswerSetsTheOffsetWithHalfTheRoundTrip) {
  EXPECT_EQ(Manager().CurrentServerTimestamp(), clock.UtcMillis()) << "device time until a sync";
  // The frame adds 16 ms and the delay 285, which makes 301. Half of that odd number is rounded
  // down to 150.
  ServerAhead(1000, 301 - kFrameMillis);
  Manager().FetchWithoutTry();
  Frames(2);
  // A round trip of 301 ms: the stamp is 1000 + 301 ahead of the sending time, plus 150.
  EXPECT_EQ(Manager().DeltaMilliseconds(), 1000 + 301 + 150);
  EXPECT_EQ(Manager().CurrentServerTimestamp(), clock.UtcMillis() + 1451);
  EXPECT_EQ(Manager().CurrentServerTimestampUnitSecond(), (clock.UtcMillis() + 1451) / 1000);
  Seconds(10);
  EXPECT_EQ(Syncs(), 1) << "a trusted offset arms no retry";
}

TEST_F(TimeCorrection, AnOffsetOfFiveMinutesOrMoreStaysButGetsOneRetry) {
  // The limit is 300000 ms. This offset of 400000 is beyond it but is still stored, here as
  // 400024.
  ServerAhead(400000);
  Manager().FetchWithoutTry();
  Frames(2);
  EXPECT_EQ(Manager().DeltaMilliseconds(), 400000 + kTrip);
  // Two frames and 4.5 s have passed, still short of the 5 s delay. The next second crosses it.
  Seconds(4.5);
  EXPECT_EQ(Syncs(), 1);
  Seconds(1);
  EXPECT_EQ(Syncs(), 2) << "one retry 5 s after";
  Seconds(30);
  EXPECT_EQ(Syncs(), 2) << "and no more until a success";

  ServerAhead(20);
  Manager().Fetch();
  Frames(2);
  EXPECT_EQ(Manager().DeltaMilliseconds(), 20 + kTrip);
  ServerAhead(400000);
  Manager().Fetch();
  Seconds(6);
  // Two syncs came before, then one for the success, one for the new large offset and one for its
  // retry.
  EXPECT_EQ(Syncs(), 5) << "a success clears the way for a new retry";
}

TEST_F(TimeCorrection, BadAnswersNeverReplaceAGoodOffset) {
  ServerAhead(2000);
  Manager().FetchWithoutTry();
  Frames(2);
  ASSERT_EQ(Manager().DeltaMilliseconds(), 2000 + kTrip);

  // Even a readable number is refused when it is negative or has an extra member beside it. The
  // loop takes 24 frames in all, well short of the 5 s retry delay.
  const platform::HttpResponse bad[] = {
      Reply(500, "oops"),
      Reply(200, R"({"status":1,"data":{"timestamp":17672256)"),
      Reply(200, R"({"status":1,"data":{"timestamp":"1767225600000"}})"),
      Reply(200, R"({"status":1,"data":{"timestamp":1767225600000,"zone":"UTC"}})"),
      Reply(200, R"({"status":1,"data":{"timestamp":-5}})"),
      Reply(200, R"({"status":1,"data":{}})"),
      Reply(200, R"({"status":1,"data":[1767225600000]})"),
      Reply(200, R"({"status":0,"message":"later"})"),
      Reply(200, "<html>gateway</html>"),
      Reply(302, ""),
      Failure(HttpResultKind::TimedOut),
      Failure(HttpResultKind::ConnectionFailed),
  };
  for (const platform::HttpResponse& reply : bad) {
    answer = [reply](const platform::HttpRequest&) { return reply; };
    Manager().Fetch();
    Frames(2);
    EXPECT_EQ(Manager().DeltaMilliseconds(), 2000 + kTrip) << reply.status << " " << reply.body;
  }
  // A failed sync is an expected event and leaves nothing in the error log.
  EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(TimeCorrection, AServerThatKeepsAnsweringEightCannotKeepUsAsking) {
  answer = [](const platform::HttpRequest&) { return Reply(200, R"({"status":8,"data":{"timestamp":1}})"); };
  Manager().FetchWithoutTry();
  Frames(1);
  EXPECT_EQ(Syncs(), 1);
  Frames(1);
  EXPECT_EQ(Syncs(), 2) << "status 8 starts one more sync at once";
  // The answer does carry a timestamp of 1. Had it been used, the offset would be hugely negative
  // instead of 0.
  EXPECT_EQ(Manager().DeltaMilliseconds(), 0) << "and stores no offset";
  // A full minute is long enough to show that the count stops: two syncs at the start and two
  // around the retry.
  Seconds(60);
  // The retry 5 s later meets 8 again and starts one more; the sync started by 8 starts none.
  EXPECT_EQ(Syncs(), 4);
}

}  // namespace
