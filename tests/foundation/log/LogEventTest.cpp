/*
 * Checks the JSON form of log events, both one record on its own and a stored queue read back.
 * Time comes from the fixture's manual clock, which stands still unless frames run, so timestamps
 * can be compared exactly. The queue test moves the clock between creating, storing and reading,
 * which shows whether ids and times come from the stored data or are made anew.
 */
#include "foundation/log/LogEvent.h"

#include <gtest/gtest.h>

#include "foundation/network/BackendFixture.h"

namespace {

using brisktor_test::BackendTest;
using Json = nlohmann::ordered_json;

// Returns the keys in the order they are written. This relies on ordered_json, since the default
// json type would sort them.
std::vector<std::string> KeysOf(const Json& json) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

class LogEventTest : public BackendTest {};

TEST_F(LogEventTest, ItsJsonHasTheFixedOrderAndLeavesOutWhatIsEmpty) {
  LogEvent plain;
  plain.event = "game_main_line";
  plain.label = "clear";
  const Json json = plain.ToJson();
  EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"ts", "is_active", "event", "label", "open_url", "log_id",
                                                    "session_id"}));
  EXPECT_EQ(json["ts"], kStart);
  EXPECT_EQ(json["is_active"], true);
  EXPECT_TRUE(json["open_url"].is_null());
  EXPECT_EQ(json["log_id"].get<std::string>().size(), 32u);
  EXPECT_EQ(json["log_id"].get<std::string>().find_first_not_of("0123456789abcdef"), std::string::npos);

  LogEvent full;
  full.refer = "DoubleGold";
  // An extra that is set but empty differs from one that is unset: the first is written, the
  // second leaves no key.
  full.extra = Json::object();
  EXPECT_EQ(KeysOf(full.ToJson()), (std::vector<std::string>{"ts", "is_active", "event", "label", "open_url",
                                                             "refer", "extra", "log_id", "session_id"}));
  EXPECT_EQ(full.ToJson()["extra"], Json::object()) << "an empty map is written, as {}";

  // Records made in the same millisecond still differ in both ids.
  EXPECT_NE(plain.LogId(), full.LogId());
  EXPECT_NE(plain.SessionId(), full.SessionId());
  EXPECT_NE(plain.LogId(), plain.SessionId());
}

TEST_F(LogEventTest, AStoredQueueReadsBackWithItsIdsAndTimes) {
  LogEvent first;
  first.event = "push";
  first.label = "perform";
  first.openURL = "local:camp";
  first.extra = Json{{"value", 3}, {"level", 2.5}};
  // Sixty frames of 16 ms put the second event 960 ms after the first, so a mix-up of their times
  // would show.
  Seconds(1);
  LogEvent second;
  const std::string stored = LogEvent::ListToJson({first, second}).dump();

  // The clock moves on before the read, so an event stamped at reading time would not match the
  // stored ts.
  Seconds(1);
  Json parsed = Json::parse(stored);
  parsed.insert(parsed.begin() + 1, nullptr);  // a null entry is skipped
  const std::vector<LogEvent> read = LogEvent::ListFromJson(parsed);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].LogId(), first.LogId());
  EXPECT_EQ(read[0].SessionId(), first.SessionId());
  EXPECT_EQ(read[0].ts, first.ts);
  EXPECT_EQ(read[0].openURL, "local:camp");
  EXPECT_TRUE((*read[0].extra)["value"].is_number_integer());
  EXPECT_EQ((*read[0].extra)["value"].get<int64_t>(), 3);
  EXPECT_EQ(read[1].ts, second.ts);
  // An event name that was never set stays unset after the round trip instead of turning into an
  // empty string.
  EXPECT_FALSE(read[1].event);
  EXPECT_EQ(read[1].ToJson(), second.ToJson());

  // A member of the wrong type is a damaged queue, which the caller drops whole.
  for (const char* damaged :
       {R"([{"ts":"soon"}])", R"([{"event":5}])", R"([{"extra":[1]}])", R"({"ts":1})", R"([7])"})
    EXPECT_THROW(LogEvent::ListFromJson(Json::parse(damaged)), nlohmann::json::exception) << damaged;
}

}  // namespace
