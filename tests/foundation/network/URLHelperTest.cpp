/*
 * Checks the parameters that accompany backend requests and the URLs built from them. The tests
 * change what the fixture lends (device facts, settings, preferences, clock), call CommonParams or
 * AssembleGetURLStr, and compare keys, order, values and encoding. Changed settings are put in
 * force with OperatorSettings::Install before the next call.
 */
#include "foundation/network/URLHelper.h"

#include <gtest/gtest.h>

#include "foundation/network/BackendFixture.h"
#include "foundation/network/RequestSignature.h"
#include "services/backend/BackendServer.h"
#include "services/identity/UDIDManager.h"

namespace {

using brisktor_test::BackendTest;

// Keeps the map's own iteration order, so comparing the result with a list checks the order of the
// keys as well as their presence.
std::vector<std::string> KeysOf(const ParamMap& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params) keys.push_back(key);
  return keys;
}

const std::vector<std::string> kAlwaysSent = {
    "appid", "appname", "v",  "langes",   "phonetype",  "model", "device_type", "osn",   "osv", "channel",
    "build", "idfa",    "ac", "timezone", "resolution", "lts",   "install_id",  "afuid", "ts"};

class URLHelperTest : public BackendTest {};

TEST_F(URLHelperTest, TheCommonParametersComeInTheirOrderAndTheSignatureLast) {
  ParamMap params = URLHelper::CommonParams();
  EXPECT_EQ(KeysOf(params), kAlwaysSent) << "no ids and no secret: no auid, unique_device_id or jms";
  EXPECT_EQ(params["appname"], "Corvantis");
  EXPECT_EQ(params["langes"], "ja-JP,en-US");
  EXPECT_EQ(params["channel"], "Google Play");
  EXPECT_EQ(params["build"], params["osn"]);
  EXPECT_EQ(params["osv"], "-1") << "not Android: no API level";
  EXPECT_EQ(params["resolution"], "540x1170");
  EXPECT_EQ(params["lts"], std::to_string(kStart));

  preferences.SetString(UDIDManager::Keys::UDID_KEY, "device-1");
  preferences.SetString(UDIDManager::Keys::AUID_KEY, "account-1");
  settings.signatureSecret = "shh";
  OperatorSettings::Install(settings);
  RequestSignature::Replace(RequestSignature::WithSecret("shh"));
  params = URLHelper::CommonParams();
  std::vector<std::string> withIds = kAlwaysSent;
  withIds.insert(withIds.end(), {"auid", "unique_device_id", "jms"});
  EXPECT_EQ(KeysOf(params), withIds);
  EXPECT_EQ(params["unique_device_id"], "device-1");

  // The signature covers the device id, the time and the default "jmo", as a server checks it.
  const auto salt = RequestSignature::SaltOf(params["jms"]);
  // The salt is read back out of the signature because the same signature can't be computed again
  // without it; if there is none, the test stops before dereferencing it.
  ASSERT_TRUE(salt);
  const int64_t ts = std::stoll(params["ts"]);
  EXPECT_EQ(params["jms"],
            RequestSignature::WithSecret("shh")(*salt, "device-1", 8, ts, settings.defaultJmo));
  // Moving the time by one must change the signature, which shows that "ts" is covered by it.
  EXPECT_NE(params["jms"],
            RequestSignature::WithSecret("shh")(*salt, "device-1", 8, ts + 1, settings.defaultJmo));
}

TEST_F(URLHelperTest, CallerParametersReplaceInPlaceOrFollowAndEveryValueIsEncoded) {
  // Outside text that would change a request if it went in raw.
  facts.model = "A&B #1 = x\ny";
  // "ts" is already a common key, so its value is replaced where it stands; "statue" is new and
  // goes to the end, which makes twenty keys.
  const std::string url =
      URLHelper::AssembleGetURLStr(URLHelper::COMMON_PROMPT, {{"ts", "5"}, {"statue", "3 & 4"}});
  EXPECT_TRUE(url.starts_with("/common/prompt?appid=com.brisktor.game&appname=Corvantis&")) << url;
  EXPECT_NE(url.find("&model=A%26B%20%231%20%3D%20x%0Ay&"), std::string::npos) << url;
  EXPECT_NE(url.find("&langes=ja-JP%2Cen-US&"), std::string::npos) << url;
  EXPECT_NE(url.find("&channel=Google%20Play&"), std::string::npos) << url;
  // A raw # would start the URL's fragment and cut off the parameters behind it; a raw space would
  // break the request line.
  EXPECT_EQ(url.find('#'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);

  // Read back as a server does: the same keys and raw values, "ts" still 19th, "statue" last.
  const auto [path, query] = BackendServer::SplitUrl(url);
  EXPECT_EQ(path, "/common/prompt");
  std::vector<std::string> expected = kAlwaysSent;
  expected.push_back("statue");
  EXPECT_EQ(KeysOf(query), expected);
  EXPECT_EQ(query.at("model"), "A&B #1 = x\ny");
  EXPECT_EQ(query.at("ts"), "5");
  EXPECT_EQ(query.at("statue"), "3 & 4");
  // The map itself keeps the raw text, as the event log's header shows it.
  EXPECT_EQ(URLHelper::CommonParams()["model"], "A&B #1 = x\ny");

  settings.backendUrl = "https://api.brisktor.example";
  OperatorSettings::Install(settings);
  EXPECT_TRUE(URLHelper::AssembleGetURLStr(URLHelper::UDID)
                  .starts_with("https://api.brisktor.example/common/unique_device_id?appid="));
}

TEST_F(URLHelperTest, TheTimezoneIsTheStandardOffsetInWholeOrHalfHours) {
  // Offset in minutes, then the expected text. 570 is nine and a half hours and gives 9.5; 345 is
  // 5 hours 45 and gives 5; -210 is expected as -3, cut toward zero.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {540, "9"}, {570, "9.5"}, {345, "5"}, {330, "5.5"}, {-210, "-3"}, {-300, "-5"}, {-570, "-9"},
  };
  for (const auto& [minutes, text] : cases) {
    clock.SetZoneOffsetMinutes(minutes);
    EXPECT_EQ(URLHelper::CommonParams()["timezone"], text) << minutes;
  }
}

}  // namespace
