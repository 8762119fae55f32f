/*
 * Answers the launch prompt request with prepared replies and checks which alert the dialog shows,
 * what is stored for later launches and what its buttons do. A helper relaunches the game,
 * installs the reply, asks for the prompt and runs half a second of frames, so one test can play
 * several launches in a row. Stored preferences outlast a relaunch, and the repeat and offline
 * rules rest on that. Links are recorded instead of opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/network/BackendFixture.h"
#include "platform/Links.h"
#include "platform/PreferenceStore.h"
#include "shell/dialog/BaseButton.h"
#include "shell/dialog/DialogManager.h"
#include "shell/prompt/PromptDialog.h"
#include "shell/prompt/PromptManager.h"
#include "support/UiTap.h"

namespace {

using Keys = PromptManager::Keys;

struct RecordedLinks : platform::Links {
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void SendMail(const std::string&) override {}
};

class Prompt : public brisktor_test::BackendTest {
 protected:
  Prompt() {
    device.links = &links;
    Relaunch();
  }

  // A launch that asks for the prompt; true when the dialog shows afterwards.
  bool LaunchAndAsk(const std::string& body, int status = 200) {
    Relaunch();
    // Copies body and status, because the stored answer lives on after this call and its arguments
    // are gone.
    answer = [body, status](const platform::HttpRequest&) { return Reply(status, body); };
    PromptManager::Instance()->VerifyAppAvailable();
    // The reply arrives while frames run, so the dialog can't be judged right after the request.
    Seconds(0.5);
    return DialogManager::IsDialogShowing<PromptDialog>();
  }
  // The alert goes in as raw text, neither quoted nor checked, so a test can also wrap a badly
  // typed one.
  static std::string Envelope(const std::string& alert) { return R"({"status":1,"data":)" + alert + "}"; }
  static std::string Alert(const std::string& id, int type, bool repeat, const std::string& buttons = "[]") {
    return R"({"id":")" + id + R"(","title":"News","content":"The bridge is open!","buttons":)" + buttons +
           R"(,"is_repeat":)" + (repeat ? "true" : "false") + R"(,"force":false,"type":)" +
           std::to_string(type) + "}";
  }
  PromptDialog& Dialog() { return *DialogManager::GetDialog<PromptDialog>(); }
  std::vector<std::string> VisibleSlots() {
    std::vector<std::string> names;
    for (const auto& slot : Dialog().buttons)
      if (slot->GetObject().ActiveSelf()) names.push_back(slot->buttonText->text);
    return names;
  }
  bool CrossShown() { return Dialog().closeButtons.front()->GetObject().ActiveSelf(); }
  void Tap(engine::Object& object) {
    testing_support::TapOn(*context, object, [this] { Frames(1); });
  }

  RecordedLinks links;
};

TEST_F(Prompt, AsksOnceWithTheStatueLevelWithinFiveSeconds) {
  // A reply with status 1 but no data is no alert: the dialog isn't even loaded.
  LaunchAndAsk(R"({"status":1})");
  ASSERT_EQ(CountPath("/common/prompt"), 1);
  EXPECT_NE(requests.back().url.find("&statue=0"), std::string::npos);
  EXPECT_EQ(requests.back().timeoutSeconds, 5);
  EXPECT_FALSE(DialogManager::IsDialogLoaded<PromptDialog>());
}

TEST_F(Prompt, ShowsANewAlertOnceARepeatingOneEachTimeAndANeedRepeatOneOffline) {
  // The same ordinary alert twice: shown once; the second launch forgets its JSON, keeps its id.
  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("a1", 0, false))));
  EXPECT_EQ(Dialog().description->text, "The bridge is open!");
  EXPECT_EQ(preferences.GetString(Keys::LATEST_ALERT_ID), "a1");
  // The id is the one already seen, so nothing shows.
  EXPECT_FALSE(LaunchAndAsk(Envelope(Alert("a1", 0, false))));
  EXPECT_EQ(preferences.GetString(Keys::LATEST_SERVER_ALERT_MODEL), "");
  EXPECT_EQ(preferences.GetString(Keys::LATEST_ALERT_ID), "a1");

  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("r1", 0, true))));
  // The flag is_repeat outweighs the known id, so the same alert shows on both launches.
  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("r1", 0, true))));

  // Offline: a stored NeedRepeat alert shows again, an ordinary one does not.
  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("n1", 1, false))));
  // An error status leaves only the stored alert to go by, and n1, of type 1, shows again.
  EXPECT_TRUE(LaunchAndAsk("", 500));
  // The ordinary a2 takes the place of n1 in the store, so the failed launch after it has nothing
  // to repeat.
  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("a2", 0, false))));
  EXPECT_FALSE(LaunchAndAsk("", 500));
}

TEST_F(Prompt, BrokenRepliesFallBackToTheStoredAlertAndLeaveItAlone) {
  // Stores an alert that may repeat offline, so a broken reply shows itself in two ways: the
  // dialog must still come up, and the stored JSON must stay the same to the letter.
  EXPECT_TRUE(LaunchAndAsk(Envelope(Alert("n1", 1, false))));
  const std::string stored = preferences.GetString(Keys::LATEST_SERVER_ALERT_MODEL);
  for (const std::string& body :
       {std::string(R"({"status":1,"data":{"id":"x","con)"),  // truncated
        Envelope(R"({"id":7,"content":"typed wrong"})"), Envelope(R"({"id":"b","buttons":"none"})"),
        std::string(R"({"status":0,"message":"busy"})"), std::string("<html>busy</html>")}) {
    SCOPED_TRACE(body);
    EXPECT_TRUE(LaunchAndAsk(body));
    EXPECT_EQ(preferences.GetString(Keys::LATEST_SERVER_ALERT_MODEL), stored);
  }
  // This time without a relaunch: a request that times out must not touch the stored alert either.
  answer = [](const platform::HttpRequest&) { return Failure(platform::HttpResultKind::TimedOut); };
  PromptManager::Instance()->VerifyAppAvailable();
  Seconds(0.5);
  EXPECT_EQ(preferences.GetString(Keys::LATEST_SERVER_ALERT_MODEL), stored);
  // Covers the whole test: broken replies are expected in the field and must leave no logged
  // error.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Prompt, FillsTwoSlotsAndShowsTheCrossOnlyWithoutAVisibleButton) {
  struct Case {
    const char* name;
    // Left empty, the member is missing from the JSON altogether, which is a different case from
    // null.
    std::string buttons;  // the "buttons" member as sent, or nothing
    std::vector<std::string> slots;
  };
  const Case cases[] = {
      {"three on two slots",
       R"(,"buttons":[{"type":1,"name":"Update","open_url":"https://example.com"},{"type":0,"name":"Later"},)"
       R"({"type":2,"name":"Quit"}])",
       {"Update", "Later"}},
      {"an unknown kind stays hidden",
       R"(,"buttons":[{"type":5,"name":"?"},{"type":2,"name":"Quit"}])",
       {"Quit"}},
      {"null", R"(,"buttons":null)", {}},
      {"missing", "", {}},
  };
  // Gives each case an id of its own (s0, s1 and so on); with a repeated id the alert would count
  // as seen and the dialog would stay away.
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LaunchAndAsk(
        Envelope(R"({"id":"s)" + std::to_string(id++) + R"(","content":"Hi")" + c.buttons + "}")));
    // Three buttons fill the two slots in the order sent and the third is dropped; an unknown type
    // takes no visible slot.
    EXPECT_EQ(VisibleSlots(), c.slots);
    // Without a visible button the cross is the only way out, so one or the other must be there.
    EXPECT_EQ(CrossShown(), c.slots.empty());
  }
}

TEST_F(Prompt, ButtonsOpenOnlyWebAndStorePagesCloseTheDialogOrQuit) {
  ASSERT_TRUE(LaunchAndAsk(Envelope(
      R"({"id":"b1","content":"New version","buttons":[{"type":1,"name":"Store","open_url":"market://details?id=x&y=1"},)"
      R"({"type":1,"name":"Bad","open_url":"file:///etc/passwd"}]})")));
  Seconds(0.5);
  Tap(Dialog().buttons[0]->GetObject());
  Tap(Dialog().buttons[1]->GetObject());
  // Both link buttons were tapped, but only the store page was handed on; the file address was
  // refused by the dialog.
  EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=x&y=1"});
  EXPECT_TRUE(Dialog().IsShowing());  // a link leaves it open

  ASSERT_TRUE(LaunchAndAsk(Envelope(
      R"({"id":"b2","content":"Bye","buttons":[{"type":0,"name":"OK"},{"type":2,"name":"Quit"}]})")));
  Seconds(0.5);
  Tap(Dialog().buttons[0]->GetObject());
  EXPECT_FALSE(Dialog().IsShowing());
  EXPECT_FALSE(context->QuitRequested());
  // The first button has closed the dialog, so it is shown again before the quit button can be
  // tapped.
  Dialog().Show();
  Seconds(0.5);
  Tap(Dialog().buttons[1]->GetObject());
  EXPECT_TRUE(context->QuitRequested());
}

// Checks the link filter by itself, without a scene. A link passes if it has a web or store
// scheme, in capitals or not, followed by "//" and a host; an empty host, a missing "//", white
// space or a line break makes it fail.
TEST(PromptDialog, HandsOnOnlyWebAndStorePages) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://example.com/news?a=1&b=2#top", true},
      {"HTTP://example.com", true},
      {"market://details?id=com.example.game", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https:example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan#Intent;end", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n; rm -rf ~", false},
      {"$(reboot)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PromptDialog::IsOpenableLink(c.url), c.openable) << c.url;
}

}  // namespace
