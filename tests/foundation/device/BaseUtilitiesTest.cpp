/*
 * Checks mail links, the system country, the version records and UUIDs on the scripted backend
 * fixture. Each test first changes the fixture's facts, settings or preferences and then calls the
 * static helpers, so a result depends on what the same test set up earlier. New facts are followed
 * by a relaunch, while the version test keeps one context and one preference store throughout.
 */
#include "foundation/device/BaseUtilities.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/network/BackendFixture.h"
#include "foundation/network/PercentEncoding.h"
#include "platform/Links.h"

namespace {

using brisktor_test::BackendTest;

struct RecordingLinks : platform::Links {
  std::vector<std::string> mails;
  void OpenUrl(const std::string&) override {}
  void SendMail(const std::string& mailto) override { mails.push_back(mailto); }
};

class BaseUtilitiesTest : public BackendTest {
 protected:
  // The base constructor has already built a context without links, so a second one is built once
  // the recorder is in place.
  BaseUtilitiesTest() {
    device.links = &links;
    Relaunch();
  }
  RecordingLinks links;
};

TEST_F(BaseUtilitiesTest, AMailKeepsEachFieldWholeWhateverItHolds) {
  const std::string subject = "Feedback & ideas #2";
  // A raw & here would start a second cc field and a raw # would end the query, so both must
  // arrive percent-encoded.
  const std::string body = "uid: a&cc=evil@x.example\nbody=#\xe4\xb8\xad?";
  BaseUtilities::SendEmail("team+brisk@brisktor.example", subject, "", "", body);
  ASSERT_EQ(links.mails.size(), 1u);
  const std::string& mailto = links.mails[0];
  EXPECT_TRUE(mailto.starts_with("mailto:team%2Bbrisk@brisktor.example?subject=")) << mailto;
  // Exactly the four fields, in order, and nothing a mail app would cut or add at.
  const std::regex shape(
      R"(mailto:[^?&#]+\?subject=([^?&#=]*)&cc=([^?&#=]*)&bcc=([^?&#=]*)&body=([^?&#=]*))");
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(mailto, fields, shape)) << mailto;
  EXPECT_EQ(PercentDecode(fields[1].str()), subject);
  EXPECT_EQ(PercentDecode(fields[4].str()), body);
  EXPECT_EQ(mailto.find_first_of(" \n"), std::string::npos);
}

TEST_F(BaseUtilitiesTest, TheCountryIsTheRegionOfTheFirstLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"en-US,ja-JP", "US"}, {"ja", ""}, {"zh-Hant-TW,en", "TW"}, {"ko,en-GB", ""}};
  for (const auto& [languages, country] : cases) {
    OperatorSettings chosen;
    chosen.languages = languages;
    chosen.ApplyTo(facts);
    // Relaunch installs the fixture's own settings, not chosen, so the languages reach the new run
    // only through facts.
    Relaunch();
    EXPECT_EQ(BaseUtilities::GetSystemCountry(), country) << languages;
  }
}

TEST_F(BaseUtilitiesTest, VersionRecordsFollowTheLaunches) {
  using Versions = std::pair<std::string, std::string>;
  // A launch is an install of the version followed by the save. Preferences persist between calls,
  // so the calls build on each other.
  auto launch = [&](const char* version) {
    settings.appVersion = version;
    OperatorSettings::Install(settings);
    BaseUtilities::TrySaveLastVersionValue();
    return Versions(BaseUtilities::LastVersionValue(), BaseUtilities::CurrentRecordedVersionValue());
  };
  preferences.SetFloat("QK.VW.SPL_P.AFLT", 1.f);  // played before versions were recorded
  EXPECT_EQ(launch("1.2.0"), Versions("1.0", "1.2.0"));
  EXPECT_EQ(launch("1.2.0"), Versions("1.0", "1.2.0"));
  EXPECT_EQ(launch("1.10"), Versions("1.2.0", "1.10"));
  EXPECT_TRUE(BaseUtilities::LastVersionBelowComparedVersion("1.3"));
  EXPECT_FALSE(BaseUtilities::LastVersionBelowComparedVersion("1.2"));
  EXPECT_TRUE(BaseUtilities::LastVersionBelowComparedVersion("1.2.0.1"));

  EXPECT_TRUE(
      std::regex_match(BaseUtilities::UUID(),
                       std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_NE(BaseUtilities::UUID(), BaseUtilities::UUID());
}

}  // namespace
