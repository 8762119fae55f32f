/*
 * Checks how links and mail addresses are passed to the desktop's opener and written to a JSON
 * lines record. Without a display nothing is launched and the record is the only result. With one,
 * a small script named xdg-open stands in for the real opener and writes down its arguments, which
 * shows that the address never goes through a shell. The last test covers the size limit of the
 * record.
 */
#include "platform/DesktopLinks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/FakeEnvironment.h"
#include "platform/TempFolder.h"

namespace {

// A file that cannot be opened reads as empty text, so a missing one fails the comparison instead
// of throwing.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Hostile text for a shell: if anything parsed it, the marker file would appear.
const std::string kAddress =
    "mailto:a@b.example?subject=Hi%20there&body=x'; touch MARK; echo \"$(id)\" `id` &";

TEST(DesktopLinks, WithoutADisplayRequestsAreOnlyRecorded) {
  TempFolder folder;
  platform::DesktopLinks links(folder / "links.jsonl", FakeEnvironment({}));
  links.OpenUrl("https://brisktor.example/privacy");
  links.SendMail(kAddress);
  links.OpenUrl("-version");
  links.OpenUrl("https://brisktor.example/\nsecond line");
  const std::vector<nlohmann::json> records = links.Record().Read();
  // Refused requests are recorded too, so four calls leave four lines.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0],
            (nlohmann::json{
                {"kind", "open_url"}, {"address", "https://brisktor.example/privacy"}, {"opened", false}}));
  EXPECT_EQ(records[1]["kind"], "send_mail");
  EXPECT_EQ(records[1]["address"], kAddress);
  EXPECT_TRUE(records[2].contains("refused")) << "an option for the opener is no link";
  EXPECT_TRUE(records[3].contains("refused")) << "a line break is no part of a link";
}

TEST(DesktopLinks, WithADisplayTheOpenerGetsTheAddressAsItsOneArgument) {
  TempFolder folder;
  // An opener of our own on PATH that writes down what it was given.
  const std::filesystem::path opener = folder / "xdg-open";
  // The script writes the argument count and the first argument to a temporary file and then
  // renames it, so the wait below never sees a half-written result. The stream is a temporary and
  // closes at the end of the statement, before the script can be run.
  std::ofstream(opener)
      << "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"$0.args.tmp\"\nprintf '%s' \"$1\" >> \"$0.args.tmp\"\n"
         "mv \"$0.args.tmp\" \"$0.args\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // Our folder comes first so that its xdg-open is found first. The old entries stay because the
  // script needs mv.
  const std::string path = folder.Path().string() + ":" + std::getenv("PATH");
  setenv("PATH", path.c_str(), 1);

  {
    platform::DesktopLinks links(folder / "links.jsonl", FakeEnvironment({{"DISPLAY", ":0"}}));
    links.SendMail(kAddress);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener runs as a process of its own, so its output may appear some time after SendMail
    // returns.
    while (!std::filesystem::exists(folder / "xdg-open.args") && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(links.Record().Read().at(0)["opened"], true);
  }
  EXPECT_EQ(ReadFile(folder / "xdg-open.args"), "1\n" + kAddress);
  EXPECT_FALSE(std::filesystem::exists(folder / "MARK"));
  // The marker has a relative name, so a shell could have created it in the working directory as
  // well.
  EXPECT_FALSE(std::filesystem::exists("MARK"));
}

TEST(DesktopLinks, TheRecordStaysBounded) {
  TempFolder folder;
  platform::JsonLinesFile record(folder / "record.jsonl", 10);
  for (int i = 0; i < 25; ++i) record.Append({{"n", i}});
  const std::vector<nlohmann::json> kept = record.Read();
  // The limit is an upper bound; the test does not demand exactly ten lines, only that the newest
  // is among them.
  ASSERT_LE(kept.size(), 10u);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back()["n"], 24) << "the newest are kept";
  // A reopened record goes on counting from what is there.
  platform::JsonLinesFile again(folder / "record.jsonl", 10);
  for (int i = 25; i < 40; ++i) again.Append({{"n", i}});
  EXPECT_LE(again.Read().size(), 10u);
  EXPECT_EQ(again.Read().back()["n"], 39);
}

}  // namespace
