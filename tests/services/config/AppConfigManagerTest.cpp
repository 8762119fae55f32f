/*
 * Drives the remote configuration manager through scripted HTTP replies and simulated launches,
 * checking what is stored, what is read back and which defaults apply. A test either serves a
 * reply and runs a fetch to its end, or plants configuration text in the preferences and
 * relaunches. The preferences are the link between launches: a relaunch must find there what the
 * last good fetch left. Requests are recorded, so attempts, timeouts and query values can be
 * checked afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/localization/LocalizationManager.h"
#include "services/ServicesFixture.h"
#include "services/backend/BackendServer.h"
#include "services/config/AppConfigManager.h"

namespace {

using brisktor_test::ServicesTest;
using Json = nlohmann::ordered_json;

class AppConfigManagerTest : public ServicesTest {
 protected:
  // A launch whose stored configuration is `configs`.
  AppConfigManager& LaunchWith(const Json& configs) {
    // The text has to be in the preferences before the relaunch, because the new launch takes its
    // configuration from there.
    preferences.SetString(AppConfigManager::Keys::APP_CONFIG_KEY, configs.dump());
    Relaunch();
    return AppConfigManager::Instance();
  }
  void FetchServing(const std::string& body) {
    // The body is captured by value since the handler stays installed after this call and may
    // answer later requests too.
    answer = [body](const platform::HttpRequest&) { return Reply(200, body); };
    Finish(AppConfigManager::Instance().FetchAsync(10));
  }
};

TEST_F(AppConfigManagerTest, ANewConfigurationReplacesTheStoredOneAndAnEmptyOneDoesNot) {
  FetchServing(R"({"status":1,"data":{"shms":false,"quality":2}})");
  EXPECT_FALSE(AppConfigManager::Instance().SHMS());
  const std::string stored = preferences.GetString(AppConfigManager::Keys::APP_CONFIG_KEY);
  // Three replies that must leave the stored text alone: a success with no values, a failure
  // status that does carry values, and JSON cut off in the middle.
  FetchServing(R"({"status":1,"data":{}})");
  FetchServing(R"({"status":0,"data":{"shms":true}})");
  FetchServing(R"({"status":1,"data":{"shms":tr)");
  EXPECT_EQ(preferences.GetString(AppConfigManager::Keys::APP_CONFIG_KEY), stored);
  // After a relaunch the values can come from the stored text alone, which shows that the first
  // reply was really kept.
  Relaunch();
  EXPECT_FALSE(AppConfigManager::Instance().SHMS());
  EXPECT_EQ(AppConfigManager::Instance().TryGetNumValue("quality"), 2);
}

TEST_F(AppConfigManagerTest, TwoFailedAttemptsLetTheLaunchGoOnWithTheDeviceFactsAsked) {
  answer = [](const platform::HttpRequest&) { return Failure(platform::HttpResultKind::TimedOut); };
  Finish(AppConfigManager::Instance().DidFinishLaunchAsync(10));
  ASSERT_EQ(CountPath("/app_config"), 2);
  EXPECT_EQ(requests[0].timeoutSeconds, 10);
  const ParamMap query = BackendServer::SplitUrl(requests[0].url).second;
  EXPECT_EQ(query.at("resolution"), "540 x 1170 @ 60Hz");
  EXPECT_EQ(query.at("supports_instancing"), "True");
  EXPECT_EQ(query.at("graphics_multi_threaded"), "False");
  EXPECT_TRUE(Errors().empty()) << "web failures are expected";
  // Nothing was stored or fetched, so this is the built-in default, true.
  EXPECT_TRUE(AppConfigManager::Instance().SHMS());
}

TEST_F(AppConfigManagerTest, LaterLaunchesFetchInTheBackgroundWithFifteenSeconds) {
  AppConfigManager::Instance().DidFinishLaunch();
  Frames(2);
  ASSERT_EQ(CountPath("/app_config"), 1);
  EXPECT_EQ(requests[0].timeoutSeconds, 15);
}

TEST_F(AppConfigManagerTest, ValuesAreReadThroughTheirTextForm) {
  struct Case {
    Json shms;
    bool expected;
    bool reported;
  };
  // Case and surrounding blanks do not matter, so " TRUE " reads as true. The number 0 is not
  // taken as false: like "maybe" it fails to parse, gives the default true and is reported as an
  // error.
  const std::vector<Case> shmsCases = {
      {false, false, false}, {"False", false, false}, {" TRUE ", true, false},
      {0, true, true},       {"maybe", true, true},
  };
  for (const Case& c : shmsCases) {
    AppConfigManager& config = LaunchWith({{"shms", c.shms}});
    EXPECT_EQ(config.SHMS(), c.expected) << c.shms;
    EXPECT_EQ(!Errors().empty(), c.reported) << c.shms;
  }
  EXPECT_TRUE(LaunchWith(Json::object()).SHMS());
  EXPECT_EQ(LaunchWith({{"quality", 1}}).TryGetNumValue("quality"), 1);
  EXPECT_EQ(LaunchWith({{"quality", "1"}}).TryGetNumValue("quality"), 1);
  EXPECT_EQ(LaunchWith({{"quality", "high"}}).TryGetNumValue("quality"), std::nullopt);
  EXPECT_EQ(LaunchWith({{"jmo", 77}}).Jmo(), 77);
  // 5000000000 is above 2147483647, the largest 32-bit integer, so the default is used instead of
  // a truncated number. The text "77" is refused here as well, although TryGetNumValue accepts "1"
  // as text.
  EXPECT_EQ(LaunchWith({{"jmo", 5000000000}}).Jmo(), settings.defaultJmo);
  EXPECT_EQ(LaunchWith({{"jmo", "77"}}).Jmo(), settings.defaultJmo);
}

TEST_F(AppConfigManagerTest, RemoteTextsFallBackToEnglish) {
  const Json texts = {{"en", {{"retention_content_1", "Come back!"}}},
                      {"ja", {{"retention_content_1", "戻って!"}}}};
  // The texts may arrive as a JSON object or as a string holding that same JSON; both forms must
  // read alike.
  for (const Json& i18n : {texts, Json(texts.dump())}) {
    AppConfigManager& config = LaunchWith({{"i18n_text", i18n}});
    // There is no Korean entry, so the English text is returned. A key missing from both languages
    // gives nullopt.
    LocalizationManager::Instance()->SetCurrentLang(LocalizationManager::Lang::KO);
    EXPECT_EQ(config.GetI18nText("retention_content_1"), "Come back!");
    LocalizationManager::Instance()->SetCurrentLang(LocalizationManager::Lang::JA);
    EXPECT_EQ(config.GetI18nText("retention_content_1"), "戻って!");
    EXPECT_EQ(config.GetI18nText("retention_content_2"), std::nullopt);
  }
  EXPECT_EQ(LaunchWith({{"i18n_text", "not json"}}).GetI18nText("retention_content_1"), std::nullopt);
}

}  // namespace
