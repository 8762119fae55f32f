#include <gtest/gtest.h>

#include <fstream>

#include "platform/DeviceFacts.h"
#include "platform/FakeEnvironment.h"
#include "platform/TempFolder.h"

namespace {

const auto Fake = FakeEnvironment;

TEST(DeviceFacts, LocaleNamesBecomeLanguageTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja-JP"},
      {"en_US", "en-US"},
      {"de", "de"},
      {"pt_BR.ISO-8859-1@euro", "pt-BR"},
      {"es_419.UTF-8", "es-419"},
      {"ZH_tw", "zh-TW"},
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"english", ""},
      {"x_YZ", ""},
      {"", ""},
  };
  for (const auto& [name, tag] : cases) EXPECT_EQ(platform::LocaleTag(name), tag) << name;
}

TEST(DeviceFacts, LocalesFollowTheEnvironmentsOrderOfPrecedence) {
  using Tags = std::vector<std::string>;
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANG", "ko_KR.UTF-8"}})), Tags{"ko-KR"});
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}})), Tags{"ja-JP"});
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANGUAGE", "fr_CA:fr:en"}, {"LANG", "fr_CA.UTF-8"}})),
            (Tags{"fr-CA", "fr", "en"}));
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANG", "C.UTF-8"}})), Tags{"en-US"});
  EXPECT_EQ(platform::LocaleTags(Fake({})), Tags{"en-US"});
}

TEST(DeviceFacts, CpuModelComesFromCpuinfo) {
  TempFolder folder;
  std::ofstream(folder / "x86") << "processor\t: 0\nvendor_id\t: Acme\nmodel name\t: Acme Core 9 @ 3.0GHz\n\n"
                                   "processor\t: 1\nmodel name\t: Acme Core 9 @ 3.0GHz\n";
  std::ofstream(folder / "arm") << "processor\t: 0\nBogoMIPS\t: 48.00\n\nHardware\t: Acme Board\n";
  EXPECT_EQ(platform::ReadCpuFacts(folder / "x86").model, "Acme Core 9 @ 3.0GHz");
  EXPECT_EQ(platform::ReadCpuFacts(folder / "arm").model, "Acme Board");
  const auto missing = platform::ReadCpuFacts(folder / "none");
  EXPECT_EQ(missing.model, "unknown");
  EXPECT_GE(missing.cores, 1);
}

}  // namespace
