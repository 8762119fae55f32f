#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "app/Game.h"
#include "economy/camp/CampResultDialog.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/arena/BossComingDialog.h"
#include "progression/trial/EndlessTrailResultDialog.h"
#include "progression/tower/TowerVictoryDialog.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/ErrorDialog.h"
#include "shell/dialog/GameOverDialog.h"
#include "shell/dialog/SettingDialog.h"
#include "shell/dialog/WeakTipDialog.h"
#include "shell/prompt/PromptDialog.h"
#include "shell/prompt/PromptManager.h"

// Every dialog over the island in each language: every label found in the table, every glyph
// drawn, nothing cut or shrunk past reading. With BRISKTOR_SHOT_DIR set, each is kept there
// as <picture>_<language>.png.
namespace {

// A server's notice as the backend would word it for the language, with its two buttons.
PromptManager::AlertModel Notice(const std::string& language, bool withButtons) {
  struct Words {
    const char* content;
    const char* update;
    const char* later;
  };
  static const std::map<std::string, Words> words = {
      {"en",
       {"Version 1.2 is here! New islands to explore and a faster build menu. Update now to keep playing.",
        "Update", "Later"}},
      {"ja",
       {"バージョン1.2が登場！新しい島と、より速い建築メニューを追加しました。今すぐアップデートしてね。",
        "アップデート", "あとで"}},
      {"ko",
       {"버전 1.2가 나왔어요! 새로운 섬과 더 빨라진 건설 메뉴를 만나 보세요. 지금 업데이트해 주세요.",
        "업데이트", "나중에"}},
      {"zh-Hant",
       {"1.2版本來了！新增可探索的島嶼，建造選單也更快了。立即更新，繼續享受遊戲吧。", "更新", "稍後"}},
  };
  const Words& w = words.at(language);
  PromptManager::AlertModel alert;
  alert.AlertID = "notice";
  alert.Content = w.content;
  if (withButtons) {
    alert.ButtonItems.resize(2);
    alert.ButtonItems[0].CurrentButtonType = PromptManager::AlertModel::ButtonItem::AlertButtonType::OpenURL;
    alert.ButtonItems[0].Name = w.update;
    alert.ButtonItems[0].OpenUrlStr = "market://details?id=com.example.brisktor";
    alert.ButtonItems[1].Name = w.later;
  }
  return alert;
}

struct Picture {
  const char* name;
  // Opens the dialog as play would; returns it.
  std::function<BaseDialog*(const std::string& language)> open;
  double settleSeconds = 0.5;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {"error_network",
       [](const std::string&) {
         return &DialogManager::GetDialog<ErrorDialog>()->Init("error_network", {});
       }},
      {"error_no_network",
       [](const std::string&) {
         return &DialogManager::GetDialog<ErrorDialog>()->Init("no_network_connected_try_later", {});
       }},
      {"weak_tip",
       [](const std::string&) {
         return &DialogManager::GetDialog<WeakTipDialog>()->SetDescribe("error_no_ad");
       }},
      {"prompt",
       [](const std::string& language) {
         return &DialogManager::GetDialog<PromptDialog>()->SetData(Notice(language, true));
       }},
      {"prompt_without_buttons",
       [](const std::string& language) {
         return &DialogManager::GetDialog<PromptDialog>()->SetData(Notice(language, false));
       }},
      {"settings", [](const std::string&) { return DialogManager::GetDialog<SettingDialog>(); }},
      {"boss_coming", [](const std::string&) { return DialogManager::GetDialog<BossComingDialog>(); }, 0.6},
      {"game_over_counting",
       [](const std::string&) {
         GameOverDialog* dialog = DialogManager::GetDialog<GameOverDialog>();
         dialog->revival.canRebornFree = [] { return true; };
         return dialog;
       },
       1.2},
      {"game_over_video",
       [](const std::string&) {
         GameOverDialog* dialog = DialogManager::GetDialog<GameOverDialog>();
         dialog->revival.canRebornFree = [] { return false; };
         return dialog;
       },
       3.5},
      {"camp_result",
       [](const std::string&) {
         const CampSo& level = *SOCenter::Instance().CampSoCenter().GetCampSo("Camp_1_3_3");
         return &DialogManager::GetDialog<CampResultDialog>()->Init(level, nullptr);
       },
       2.5},
      {"trial_result",
       [](const std::string&) {
         return DialogManager::GetDialog<EndlessTrailResultDialog>()->Init(5, 7, 120, nullptr);
       },
       2.5},
      {"tower_victory",
       [](const std::string&) {
         const TowerInfoSo* tower = SOCenter::Instance().TowerSoCenter().GetTowerInfo("Tower_2", 1);
         return &DialogManager::GetDialog<TowerVictoryDialog>()->Init(tower, nullptr);
       },
       2.5},
  };
  return pictures;
}

class DialogPictures : public DriverFixture, public ::testing::WithParamInterface<const char*> {};

// The labels of a shown dialog, as they are laid out on screen.
void ExpectReadable(engine::Object& root) {
  std::vector<engine::ui::Text*> texts;
  root.CollectInChildren(texts);
  ASSERT_FALSE(texts.empty());
  for (engine::ui::Text* text : texts) {
    SCOPED_TRACE(text->GetObject().Name() + ": " + text->text);
    EXPECT_FALSE(text->text.empty());
    EXPECT_EQ(text->text.find("not found"), std::string::npos);
    const engine::ui::TextLayoutResult& laid = text->Laid();
    EXPECT_EQ(laid.missingGlyphs, 0);
    EXPECT_FALSE(laid.truncated);
    EXPECT_LE(laid.extent.x, text->LocalRect().Size().x + 0.5f);
    EXPECT_LE(laid.extent.y, text->LocalRect().Size().y + 0.5f);
    EXPECT_GE(text->ShownSize(), text->EffectiveSize() * 0.6f) << "shrunk too far to read";
  }
}

TEST_P(DialogPictures, EveryDialogReadsWholeOverTheIsland) {
  app::LaunchOptions options;
  options.profileDir = ProfileDir();
  options.language = GetParam();
  drive::Driver driver(options);
  Run(driver, "wait 3");
  const char* shots = std::getenv("BRISKTOR_SHOT_DIR");
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    BaseDialog* dialog = picture.open(GetParam());
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    driver.RunFrames(static_cast<int64_t>(picture.settleSeconds * 60));
    ExpectReadable(dialog->GetObject());
    if (shots)
      Run(driver,
          "shot " + (std::filesystem::path(shots) / (std::string(picture.name) + "_" + GetParam() + ".png"))
                        .string());
    DialogManager::DismissAllDialog();
    Run(driver, "wait 0.3");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogPictures, ::testing::Values("en", "ja", "ko", "zh-Hant"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
