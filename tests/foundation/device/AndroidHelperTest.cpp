/*
 * Asks the Android helper for device facts while a scripted bridge stands in for the phone, so
 * answers, failures and call counts are under the test's control. The helper turns failures into
 * fallback values and remembers many of its answers for the run, while the lower-level static call
 * lets errors through to its caller. The last two tests leave the script aside and use no bridge
 * at all, or the one the fixture provides.
 */
#include "foundation/device/AndroidHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/ExceptionHelper.h"
#include "foundation/device/AndroidUtil.h"
#include "foundation/network/BackendFixture.h"
#include "platform/AndroidBridge.h"

namespace {

using brisktor_test::BackendTest;

// A phone whose helper class answers from a table, counting what it is asked.
class ScriptedBridge : public platform::AndroidBridge {
 public:
  std::map<std::string, nlohmann::json> answers;
  std::map<std::string, int> calls;
  bool activity = true;
  std::string operatorName;

  nlohmann::json CallStatic(std::string_view className, std::string_view method,
                            const nlohmann::json&) override {
    // Counted before anything can throw, so failed queries show up in the numbers too.
    ++calls[std::string(method)];
    if (className != kDeviceHelperClass) throw platform::BridgeError("no class");
    const auto found = answers.find(std::string(method));
    if (found == answers.end()) throw platform::BridgeError("no method");
    return found->second;
  }
  bool HasActivity() const override { return activity; }
  std::string NetworkOperatorName() override {
    ++calls["operator"];
    return operatorName;
  }
  std::string ParsePush() override { return R"({"open_url":"local:camp"})"; }
};

class AndroidHelperTest : public BackendTest {
 protected:
  // The bridge member is already built when this body runs, so its address can be handed to the
  // fixture's device.
  AndroidHelperTest() { device.android = &bridge; }
  ScriptedBridge bridge;
};

TEST_F(AndroidHelperTest, AnswersAreAskedUntilUsableThenKeptForTheRun) {
  // Starts a new run, so no remembered answer from earlier can be returned.
  Relaunch();
  // An empty language and a version of 0 count as no answer and are asked for again, which makes
  // two calls each. An empty processor text becomes "Null" and is kept, so that query is made
  // once.
  bridge.answers = {{"GetSystemPreferLanguage", ""}, {"GetAndroidVersion", 0}, {"GetCPUInfo", ""}};
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), 0);
  EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Null");
  bridge.answers = {
      {"GetSystemPreferLanguage", "ko-KR,en-US"}, {"GetAndroidVersion", 33}, {"GetCPUInfo", "Octa"}};
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "ko-KR,en-US");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), 33);
  EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Null") << "an empty processor text is kept";
  // With the table empty a new query would throw, so the values below can only come from memory.
  bridge.answers.clear();
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "ko-KR,en-US");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), 33);
  EXPECT_EQ(bridge.calls["GetSystemPreferLanguage"], 2);
  EXPECT_EQ(bridge.calls["GetAndroidVersion"], 2);
  EXPECT_EQ(bridge.calls["GetCPUInfo"], 1);

  bridge.operatorName = "Carrier & Co";
  EXPECT_EQ(AndroidHelper::GetNetworkOperatorName(), "Carrier & Co");
  EXPECT_EQ(AndroidHelper::GetNetworkOperatorName(), "Carrier & Co");
  EXPECT_EQ(bridge.calls["operator"], 1);
  EXPECT_EQ(AndroidHelper::GetPushData(), R"({"open_url":"local:camp"})");
}

TEST_F(AndroidHelperTest, FailuresGiveTheirFallbacksAndAreReported) {
  Relaunch();
  std::vector<std::string> reported;
  ExceptionHelper::SetReporter([&](const std::string& what) { reported.push_back(what); });
  // The operator name and the push data both need an activity; without one they come back empty,
  // even though the bridge has values for them.
  bridge.activity = false;
  bridge.operatorName = "unseen";
  EXPECT_EQ(AndroidHelper::GetNetworkOperatorName(), "") << "no activity, no telephony";
  EXPECT_EQ(AndroidHelper::GetPushData(), "");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), -1);
  bridge.answers = {{"GetAndroidVersion", 33}};
  EXPECT_EQ(AndroidHelper::GetOSVersion(), -1) << "a failed query is not asked again";
  EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Exception");
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "");
  // One report each for version, processor and language, whose queries threw. The second version
  // call adds none because its -1 was remembered.
  EXPECT_EQ(reported.size(), 3u);

  // The toolbox call raises a missing class or method to its caller.
  EXPECT_THROW(
      AndroidUtil::CallJavaStaticMethod(platform::AndroidBridge::kStoreReviewClass, "RequestStoreReview"),
      platform::BridgeError);
}

TEST_F(BackendTest, WithoutABridgeTheDeviceIsNoAndroidButKnowsItsLanguages) {
  // The languages now come from the device itself, and the missing bridge is not reported as an
  // error. A direct static call has no fallback and still throws.
  device.android = nullptr;
  Relaunch();
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "ja-JP,en-US");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), -1);
  EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Null");
  EXPECT_THROW(
      AndroidUtil::CallJavaStaticMethod(platform::AndroidBridge::kStoreReviewClass, "RequestStoreReview"),
      platform::BridgeError);
  EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(BackendTest, TheDesktopBridgeAnswersFromThisMachineAndTakesTheStoreReview) {
  EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "ja-JP,en-US");
  EXPECT_EQ(AndroidHelper::GetOSVersion(), -1);
  EXPECT_EQ(AndroidHelper::GetNetworkOperatorName(), "");
  // The record may already hold entries, so the test looks for exactly one more than before.
  const std::size_t before = android->Record().Read().size();
  AndroidUtil::CallJavaStaticMethod(platform::AndroidBridge::kStoreReviewClass, "RequestStoreReview");
  EXPECT_EQ(android->Record().Read().size(), before + 1);
  // An unknown class raises an error for the caller to deal with; nothing is added to the error
  // reports.
  EXPECT_THROW(AndroidUtil::CallJavaStaticMethod("com.example.Missing", "Run"), platform::BridgeError);
  EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

}  // namespace
