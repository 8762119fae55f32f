/*
 * Checks how facts about the device are read from environment variables and from text files laid
 * out like those of Linux. The tests write their own files into a temporary folder and pass in a
 * made-up environment, so the expected values do not depend on the machine. Missing sources must
 * give a usable fallback such as "unknown" or en-US.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DeviceFacts.h"
#include "platform/FakeEnvironment.h"
#include "platform/TempFolder.h"

namespace {

const auto Fake = FakeEnvironment;

TEST(DeviceFacts, LocaleNamesBecomeLanguageTags) {
  // Everything from the "." or "@" on is dropped, "_" becomes "-", and letter case is normalised,
  // so ZH_tw gives zh-TW. A region may be digits, as in es-419. C, POSIX and language parts of
  // unfit length give an empty tag.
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
  // LC_ALL wins over LANG. LANGUAGE may hold several names separated by colons, and their order is
  // kept.
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}})), Tags{"ja-JP"});
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANGUAGE", "fr_CA:fr:en"}, {"LANG", "fr_CA.UTF-8"}})),
            (Tags{"fr-CA", "fr", "en"}));
  // C names no language, so it falls back to en-US just as an empty environment does.
  EXPECT_EQ(platform::LocaleTags(Fake({{"LANG", "C.UTF-8"}})), Tags{"en-US"});
  EXPECT_EQ(platform::LocaleTags(Fake({})), Tags{"en-US"});
}

TEST(DeviceFacts, CpuModelComesFromCpuinfo) {
  TempFolder folder;
  std::ofstream(folder / "x86") << "processor\t: 0\nvendor_id\t: Acme\nmodel name\t: Acme Core 9 @ 3.0GHz\n"
                                   "cpu MHz\t\t: 2995.122\n\n"
                                   "processor\t: 1\nmodel name\t: Acme Core 9 @ 3.0GHz\n";
  std::ofstream(folder / "arm") << "processor\t: 0\nBogoMIPS\t: 48.00\n\nHardware\t: Acme Board\n";
  EXPECT_EQ(platform::ReadCpuFacts(folder / "x86").model, "Acme Core 9 @ 3.0GHz");
  // The frequency comes from the "cpu MHz" line, 2995.122 without its fraction, not from the
  // 3.0GHz in the name.
  EXPECT_EQ(platform::ReadCpuFacts(folder / "x86").frequencyMhz, 2995);
  // This file has no "model name" line, so the "Hardware" line is used.
  EXPECT_EQ(platform::ReadCpuFacts(folder / "arm").model, "Acme Board");
  const auto missing = platform::ReadCpuFacts(folder / "none");
  EXPECT_EQ(missing.model, "unknown");
  // Even without the file the core count is at least 1.
  EXPECT_GE(missing.cores, 1);
}

TEST(DeviceFacts, TheModelAndSystemComeFromFirmwareAndOsRelease) {
  TempFolder folder;
  // Writing a name again replaces that file, while the others keep their text; sys_vendor is
  // written once and serves the next three checks.
  const auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
  write("sys_vendor", "Framework\n");
  write("product_name", "Laptop 13 (AMD Ryzen 7040Series)\n");
  EXPECT_EQ(platform::ReadDeviceModel(folder.Path()), "Framework Laptop 13 (AMD Ryzen 7040Series)");
  write("product_name", "Framework Laptop\n");
  EXPECT_EQ(platform::ReadDeviceModel(folder.Path()), "Framework Laptop") << "no maker twice";
  // Firmware filler text is dropped, which leaves the vendor alone.
  write("product_name", "To Be Filled By O.E.M.\n");
  EXPECT_EQ(platform::ReadDeviceModel(folder.Path()), "Framework");
  EXPECT_EQ(platform::ReadDeviceModel(folder / "none"), "unknown");

  write("os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  const std::string system = platform::ReadOperatingSystem(folder / "os-release");
  // Only the beginning is compared, because what follows "Linux" comes from the running system.
  EXPECT_TRUE(system.starts_with("Debian GNU/Linux 12 (bookworm) / Linux ")) << system;
}

}  // namespace
