/*
 * Drives a launched game through its dialogs and measures what each one draws. Two lists feed the
 * tests: Pictures() is a fixed table of openers, each with its own settling time, while Variants()
 * is built at run time from the game's data tables. An opener prepares its dialog through the
 * helpers at the top, which write levels and unlocked weapons into the shared SOCenter data before
 * the dialog reads them. The tests then let frames run, check the labels, optionally take a shot
 * and dismiss the dialog. One launch serves a whole list, so every round has to leave the screen
 * clear for the next, and data written by one opener stays for those after it.
 */
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DriverFixture.h"
#include "ScreenPictures.h"
#include "app/Game.h"
#include "combat/mount/MountDialog.h"
#include "data/ConstructionItemModel.h"
#include "economy/camp/CampResultDialog.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "economy/factory/FactoryUpgradeDialog.h"
#include "economy/shop/ShopInfoDialog.h"
#include "economy/warehouse/WareHouseUpgradeDialog.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/arena/ArenaTransitionDialog.h"
#include "progression/arena/BossComingDialog.h"
#include "progression/relic/ExcavateDialog.h"
#include "progression/statue/StatueInfoDialog.h"
#include "progression/tower/TowerVictoryDialog.h"
#include "progression/trial/EndlessTrailResultDialog.h"
#include "services/ads/RewardedVideoOverlay.h"
#include "services/rating/ScoringDialog.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/ErrorDialog.h"
#include "shell/dialog/GameOverDialog.h"
#include "shell/dialog/SettingDialog.h"
#include "shell/dialog/WeakTipDialog.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/hud/UIManager.h"
#include "shell/lifecycle/SaveNoticePresenter.h"
#include "shell/prologue/EarlyAccessDialog.h"
#include "shell/prompt/PromptDialog.h"
#include "shell/prompt/PromptManager.h"
#include "support/UiFit.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/construction/ConstructionManager.h"

// Every dialog the game opens, in each language on a small phone, a tall phone and a tablet:
// every label found in the table, whole, in its box and clear of the others, and nothing drawn
// beyond the screen. With BRISKTOR_SHOT_DIR set, each is kept there as
// <picture>_<language>_<width>x<height>.png.
namespace {

// A server's notice as the backend would word it for the language, with its two buttons.
PromptManager::AlertModel Notice(const std::string& language, bool withButtons) {
  // Plain pointers are enough here, as they point at string literals, which live as long as the
  // program.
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
  // at() throws for a language with no entry, so a language added to the suite needs its wording
  // in the map first.
  const Words& w = words.at(language);
  PromptManager::AlertModel alert;
  alert.AlertID = "notice";
  alert.Content = w.content;
  if (withButtons) {
    // Without this step ButtonItems stays as a new AlertModel has it, which gives the picture of a
    // notice without buttons.
    alert.ButtonItems.resize(2);
    alert.ButtonItems[0].CurrentButtonType = PromptManager::AlertModel::ButtonItem::AlertButtonType::OpenURL;
    alert.ButtonItems[0].Name = w.update;
    alert.ButtonItems[0].OpenUrlStr = "market://details?id=com.example.brisktor";
    // Only the name is set, so this button keeps the type and URL a new ButtonItem starts with.
    alert.ButtonItems[1].Name = w.later;
  }
  return alert;
}

// A construction standing at a level, for the dialogs that show it.
ConstructionItemModel& AtLevel(const std::string& id, int level) {
  // The id must be a key of the dictionary, since the result of Find is dereferenced at once. The
  // model is the shared one, so the level set here holds until something sets it again.
  ConstructionItemModel& model =
      *SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(id);
  // Created only when absent, so a restriction model that already exists keeps its other fields.
  if (!model.RestrictionModel) model.RestrictionModel.emplace();
  model.RestrictionModel->UnlockedLevel = level;
  return model;
}

// A career house at a level, with the weapons of its levels unlocked at their second level.
BaseDialog* CareerHouse(const char* id, ConsType type, int level) {
  // Walks the career's weapons by the house level that unlocks them. For level 2 the entries of
  // house levels 1 and 2 are stored with the value 2 and those of level 3 are passed over; a
  // weapon already in the dictionary keeps its value. Nothing is removed here, so a call for level
  // 1 after one for level 3 would find the higher weapons still unlocked. That is why the lower
  // level of a house comes first in Pictures().
  ConstructionBuildingSoCenter& data = SOCenter::Writable().ConstructionBuildingSoCenter();
  if (const WeaponLevelDict* weapons =
          data.CareerLevelUnlockWeaponDict.Find(ConstructionManager::ConsToCareerType(type)))
    for (const auto& [houseLevel, weapon] : *weapons)
      if (houseLevel <= level && !data.UnlockedWeaponDict.Find(weapon)) data.UnlockedWeaponDict[weapon] = 2;
  return &DialogManager::GetDialog<CareerHouseInfoDialog>()->Init(&AtLevel(id, level), type, nullptr);
}

BaseDialog* WeakTip(const char* key) {
  return &DialogManager::GetDialog<WeakTipDialog>()->SetDescribe(key);
}

// Init is not told the level, so it has to be in the shared model before the dialog is set up.
BaseDialog* Statue(int level) {
  AtLevel("Statue", level);
  return &DialogManager::GetDialog<StatueInfoDialog>()->Init(nullptr, false);
}

// Only prepares the dialog. Like the other helpers it leaves Show() to the caller: Shown() for a
// picture, the test's own loop for a variant.
BaseDialog* Special(GoodsType goods) {
  return &DialogManager::GetDialog<SpecialLootInfoDialog>()->Init(goods, nullptr);
}

// Knocked out, with a free revival counting down or only the video's.
BaseDialog* GameOver(bool free) {
  GameOverDialog* dialog = DialogManager::GetDialog<GameOverDialog>();
  // Replaces the dialog's own decision with a fixed answer. The flag is captured by value because
  // the dialog keeps the function after this call has returned. Both game over pictures set it
  // afresh, so neither depends on the other.
  dialog->revival.canRebornFree = [free] { return free; };
  return dialog;
}

// One row of the picture table. The name serves both as the trace in a failure message and as the
// start of the shot's file name, so it should be unique and fit for a path.
struct Picture {
  const char* name;
  // Opens the dialog as play would; returns the root that shows.
  std::function<engine::Object*(drive::Driver&, const std::string& language)> open;
  // Game time to let pass between opening and measuring, so that opening animations are over. The
  // test counts 60 frames to a second: 0.6 gives 36 frames, 2.5 gives 150.
  double settleSeconds = 0.6;
};

// Wraps an opener that yields some dialog pointer into the form Picture stores. It is a template
// because the lambdas return different dialog types, which are all converted to BaseDialog* here.
template <class Open>
Picture Shown(const char* name, Open open, double settleSeconds = 0.6) {
  return {name,
          [open](drive::Driver& driver, const std::string& language) -> engine::Object* {
            BaseDialog* dialog = open(driver, language);
            // A null is handed on instead of being shown, so that the test's own assertion reports
            // it under the picture's name.
            if (!dialog) return nullptr;
            dialog->Show();
            return &dialog->GetObject();
          },
          settleSeconds};
}

// The table is built once, on the first call, and holds only openers. No dialog is touched until
// the test runs an entry, so the order of the rows is the order in which the shared data changes.
const std::vector<Picture>& Pictures() {
  using D = drive::Driver;
  using L = const std::string&;
  static const std::vector<Picture> pictures = {
      Shown("error_network",
            [](D&, L) { return &DialogManager::GetDialog<ErrorDialog>()->Init("error_network", {}); }),
      Shown("error_no_network",
            [](D&, L) {
              return &DialogManager::GetDialog<ErrorDialog>()->Init("no_network_connected_try_later", {});
            }),
      Shown("error_default",
            [](D&, L) { return &DialogManager::GetDialog<ErrorDialog>()->Init("error_default", {}); }),
      Shown("weak_tip", [](D&, L) { return WeakTip("error_no_ad"); }),
      Shown("weak_tip_save_failed", [](D&, L) { return WeakTip(SaveNoticePresenter::kSaveFailedKey); }),
      Shown("weak_tip_started_afresh", [](D&, L) { return WeakTip(SaveNoticePresenter::kStartedAfreshKey); }),
      Shown("prompt",
            [](D&, L language) {
              // The notice's words are not looked up by the dialog but handed over ready, which is
              // why the two prompt pictures are the ones that use the language.
              return &DialogManager::GetDialog<PromptDialog>()->SetData(Notice(language, true));
            }),
      Shown("prompt_without_buttons",
            [](D&, L language) {
              return &DialogManager::GetDialog<PromptDialog>()->SetData(Notice(language, false));
            }),
      Shown("settings", [](D&, L) { return DialogManager::GetDialog<SettingDialog>(); }),
      Shown(
          "boss_coming", [](D&, L) { return DialogManager::GetDialog<BossComingDialog>(); }, 0.6),
      Shown(
          "game_over_counting", [](D&, L) { return GameOver(true); }, 1.2),
      Shown(
          "game_over_video", [](D&, L) { return GameOver(false); }, 3.5),
      Shown(
          "camp_result",
          [](D&, L) {
            // The key must exist in the camp table, as the result is dereferenced without a check.
            const CampSo& level = *SOCenter::Instance().CampSoCenter().GetCampSo("Camp_1_3_3");
            return &DialogManager::GetDialog<CampResultDialog>()->Init(level, nullptr);
          },
          2.5),
      Shown(
          "trial_result",
          [](D&, L) {
            return DialogManager::GetDialog<EndlessTrailResultDialog>()->Init(5, 7, 120, nullptr);
          },
          2.5),
      Shown(
          "tower_victory",
          [](D&, L) {
            const TowerInfoSo* tower = SOCenter::Instance().TowerSoCenter().GetTowerInfo("Tower_2", 1);
            return &DialogManager::GetDialog<TowerVictoryDialog>()->Init(tower, nullptr);
          },
          2.5),
      // The waking chat with all four bubbles grown.
      Shown(
          "early_access",
          [](D& driver, L) -> BaseDialog* {
            // The dialog has to be on the screen before its tap area can be tapped, so it is shown
            // here already and Shown() calls Show() once more afterwards.
            EarlyAccessDialog* dialog = DialogManager::GetDialog<EarlyAccessDialog>();
            dialog->Show();
            // The first bubble needs no tap, so the loop taps once less than there are bubbles:
            // three times for four. Each tap waits 90 frames, 1.5 s, and the picture's settling
            // time gives the last bubble just as long.
            for (int bubble = 1; bubble < EarlyAccessDialog::kBubbleCount; ++bubble) {
              driver.RunFrames(90);
              driver.Execute("tap EarlyAccessDialog/TapArea");
            }
            return dialog;
          },
          1.5),
      Shown("mount", [](D&, L) { return &DialogManager::GetDialog<MountDialog>()->Init("Pony", nullptr); }),
      Shown(
          "special_blueprint", [](D&, L) { return Special(GoodsType::BluePrintPastureCons); }, 1.0),
      Shown(
          "special_statue_piece", [](D&, L) { return Special(GoodsType::MovementSpeedSculptureDebris5); },
          1.0),
      Shown(
          "statue", [](D&, L) { return Statue(7); }, 1.0),
      Shown(
          "statue_top", [](D&, L) { return Statue(35); }, 1.0),
      Shown(
          "warrior_house", [](D&, L) { return CareerHouse("WarriorHouse", ConsType::WarriorHouse, 1); }, 1.5),
      Shown(
          "warrior_house_top", [](D&, L) { return CareerHouse("WarriorHouse", ConsType::WarriorHouse, 3); },
          1.5),
      Shown(
          "hunter_house", [](D&, L) { return CareerHouse("HunterHouse", ConsType::HunterHouse, 2); }, 1.5),
      Shown(
          "worker_house", [](D&, L) { return CareerHouse("WorkerHouse", ConsType::WorkerHouse, 1); }, 1.5),
      Shown(
          "wood_factory",
          [](D&, L) {
            // Init receives only the id, so the level must already stand in the shared model. The
            // warehouse below works the same way.
            AtLevel("WoodFactory", 1);
            return &DialogManager::GetDialog<FactoryUpgradeDialog>()->Init("WoodFactory", nullptr);
          },
          1.0),
      Shown(
          "warehouse",
          [](D&, L) {
            AtLevel("WareHouse_1", 1);
            return &DialogManager::GetDialog<WareHouseUpgradeDialog>()->Init("WareHouse_1", nullptr);
          },
          1.0),
      Shown("shop", [](D&, L) { return &DialogManager::GetDialog<ShopInfoDialog>()->Init(nullptr); }),
      Shown(
          "excavate",
          [](D&, L) {
            return &DialogManager::GetDialog<ExcavateDialog>()->Init(GoodsType::AttackSculptureDebris1,
                                                                     nullptr, nullptr);
          },
          0.8),
      Shown("scoring", [](D&, L) { return DialogManager::GetDialog<ScoringDialog>(); }),
      // The wipe holding the screen covered.
      Shown(
          "arena_transition",
          [](D&, L) { return DialogManager::GetDialog<ArenaTransitionDialog>()->Init(nullptr, nullptr); },
          ArenaTransitionDialog::kCloseSeconds + ArenaTransitionDialog::kHoldSeconds / 2),
      {"rewarded_video",
       [](D& driver, L) -> engine::Object* {
         // The overlay is found by its path in the world and not through DialogManager, so this
         // row is written without Shown(). One frame runs before the lookup; if nothing is found,
         // the null ends the test at its assertion.
         TRVX::Ads::RewardedVideoOverlay::Play(nullptr);
         driver.RunFrames(1);
         return driver.GetGame().Ctx().GetWorld().FindByPath("RewardedVideo");
       },
       1.0},
  };
  return pictures;
}

// Launch() only creates the driver and, unlike MakeDriver, stores no quest progress. A test that
// wants the hero past the tutorial has to call PrepareQuestProgress itself.
class DialogPictures : public ScreenPictures {
 protected:
  std::unique_ptr<drive::Driver> Launch() { return std::make_unique<drive::Driver>(Options()); }
};

TEST_P(DialogPictures, EveryDialogReadsWholeAndStaysOnTheScreen) {
  const auto [language, screen] = GetParam();
  const std::unique_ptr<drive::Driver> launched = Launch();
  drive::Driver& driver = *launched;
  // Has to come before the wait, which runs the first frames of the game.
  PrepareQuestProgress(driver);
  Run(driver, "wait 3");
  const std::string size = std::to_string(screen.first) + "x" + std::to_string(screen.second);
  const char* shots = std::getenv("BRISKTOR_SHOT_DIR");
  // The quest panel's finger points at its button; it waits while a dialog is open, but not for a
  // passing notice.
  engine::Object& hud = *driver.GetGame().Ctx().GetWorld().FindByPath("HUD");
  GameCenter::Instance()->GetUIManager().GetFingerPresenter()->AddFingerGuide(
      FingerPresenter::GuideType::ClickTipIsland, &hud);
  Run(driver, "wait 0.3");
  // Shows that the finger is there to begin with. Without this, counting none under an open dialog
  // would prove nothing.
  EXPECT_EQ(uifit::FingersShown(hud), 1);
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    engine::Object* root = picture.open(driver, language);
    // Ends the whole test for this language and screen, the remaining pictures included. The
    // expectations further down only record a failure and let the loop go on.
    ASSERT_NE(root, nullptr);
    // The cast drops any fraction of a frame.
    driver.RunFrames(static_cast<int64_t>(picture.settleSeconds * 60));
    // Leaves out the weak tips, which are the passing notices, and a root that carries no
    // BaseDialog at all.
    if (root->Get<BaseDialog>() && !root->Get<WeakTipDialog>()) {
      EXPECT_EQ(uifit::FingersShown(hud), 0);
    }
    uifit::ExpectLabelsWhole(*root);
    uifit::ExpectLabelsApart(*root);
    uifit::ExpectOnScreen(*root, engine::Vec2(screen.first, screen.second));
    // Taken after the checks, which return here even when they fail, so a picture with a broken
    // label is still kept for looking at.
    if (shots)
      Run(driver, "shot " + (std::filesystem::path(shots) /
                             (std::string(picture.name) + "_" + language + "_" + size + ".png"))
                                .string());
    // Clears the screen for the next picture. The video overlay is closed by its own button, and
    // only if it is there, because Run records a failure for any command that is not answered with
    // ok. The short wait keeps one picture's closing out of the next one's opening.
    DialogManager::DismissAllDialog();
    if (driver.GetGame().Ctx().GetWorld().FindByPath("RewardedVideo"))
      Run(driver, "tap RewardedVideo/CloseButton");
    Run(driver, "wait 0.3");
  }
  // The second state report is requested only when the expectation fails, since gtest evaluates
  // the streamed message only then.
  EXPECT_TRUE(Run(driver, "state")["errors"].empty()) << Run(driver, "state")["errors"].dump();
}

// The title of the first screen stands whole on every screen.
TEST_P(DialogPictures, TheSplashFitsTheScreen) {
  const auto [language, screen] = GetParam();
  const std::unique_ptr<drive::Driver> launched = Launch();
  drive::Driver& driver = *launched;
  // No quest progress is stored and only two frames run, a thirtieth of a second of game time, so
  // that the splash is still the thing on the screen.
  driver.RunFrames(2);
  engine::Object* splash = driver.GetGame().Ctx().GetWorld().FindByPath("SplashCanvas");
  ASSERT_NE(splash, nullptr);
  if (const char* shots = std::getenv("BRISKTOR_SHOT_DIR"))
    Run(driver, "shot " + (std::filesystem::path(shots) /
                           ("splash_" + std::string(language) + "_" + std::to_string(screen.first) + "x" +
                            std::to_string(screen.second) + ".png"))
                              .string());
  uifit::ExpectLabelsWhole(*splash);
  uifit::ExpectOnScreen(*splash, engine::Vec2(screen.first, screen.second));
}

// Runs both tests above once for each combination of language and screen that the generator
// yields.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, DialogPictures, uifit::LanguagesAndScreens(), uifit::CaseName);

// The dialogs again for everything the tables can put in them (every special find, camp level,
// tower level, relic, mount and building level), on the narrowest screen: each name and figure
// reads whole and clear of the others.
class DialogVariants : public DialogPictures {};

// Gives each variant a name and an opener that is run later. It reads the loaded tables, so it is
// called after the launch, and some openers keep references into those tables, which must
// therefore stay unchanged until the list has been worked through.
std::vector<std::pair<std::string, std::function<BaseDialog*()>>> Variants() {
  std::vector<std::pair<std::string, std::function<BaseDialog*()>>> out;
  // Visits the enumerators that Boost.Describe knows of GoodsType. One that is missing from the
  // description gets no variant.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GoodsType>>([&](auto member) {
    const auto goods = static_cast<int>(member.value);
    // Drops everything below 101 and the range 301 to 399: 101, 300 and 400 stay, 100, 301 and 399
    // go.
    if (goods < 101 || (goods >= 301 && goods < 400)) return;
    out.emplace_back(std::string("special ") + member.name,
                     [goods = member.value] { return Special(goods); });
  });
  const SOCenter& data = SOCenter::Instance();
  for (const auto& [key, camp] : data.CampSoCenter().AllCampSO)
    out.emplace_back("camp " + key, [&camp = camp] {
      // The capture refers to the table's own element, not to a copy, because the loop binds it by
      // reference.
      return &DialogManager::GetDialog<CampResultDialog>()->Init(camp, nullptr);
    });
  for (const auto& [key, tower] : data.TowerSoCenter().TowerInfoSoDict)
    out.emplace_back("tower " + key, [&tower = tower] {
      return &DialogManager::GetDialog<TowerVictoryDialog>()->Init(&tower, nullptr);
    });
  for (const auto& [key, relic] : data.RelicSOCenter().relicTypeDict)
    out.emplace_back("relic " + key, [relic = relic] {
      return &DialogManager::GetDialog<ExcavateDialog>()->Init(relic, nullptr, nullptr);
    });
  for (const auto& [key, mount] : data.MountSOCenter().MountSODict)
    out.emplace_back("mount " + key,
                     [key = key] { return &DialogManager::GetDialog<MountDialog>()->Init(key, nullptr); });
  // The levels of a building are the keys of its price dictionary. An unknown id records a failure
  // and yields an empty list, so the other variants are still tried.
  const auto levels = [&](const std::string& id) {
    std::vector<int> found;
    const ConstructionItemModel* model =
        data.ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(id);
    if (!model) ADD_FAILURE() << "no construction " << id;
    if (model)
      for (const auto& [level, price] : model->MetaModel.RequireGoodTypesDict) found.push_back(level);
    return found;
  };
  for (const auto& [id, type] :
       {std::pair{"WarriorHouse", ConsType::WarriorHouse}, std::pair{"HunterHouse", ConsType::HunterHouse},
        std::pair{"WorkerHouse", ConsType::WorkerHouse}})
    for (const int level : levels(id))
      out.emplace_back(std::string(id) + " " + std::to_string(level),
                       [id = id, type = type, level] { return CareerHouse(id, type, level); });
  for (const char* id : {"WoodFactory", "StoneFactory"})
    for (const int level : levels(id))
      out.emplace_back(std::string(id) + " " + std::to_string(level), [id, level] {
        // Set when the opener runs, not when the list is built. Otherwise every variant of a
        // building would show the level that was written last.
        AtLevel(id, level);
        return &DialogManager::GetDialog<FactoryUpgradeDialog>()->Init(id, nullptr);
      });
  for (const int level : levels("WareHouse_1"))
    out.emplace_back("WareHouse_1 " + std::to_string(level), [level] {
      AtLevel("WareHouse_1", level);
      return &DialogManager::GetDialog<WareHouseUpgradeDialog>()->Init("WareHouse_1", nullptr);
    });
  for (const int level : levels("Statue"))
    out.emplace_back("statue " + std::to_string(level), [level] { return Statue(level); });
  return out;
}

// Works through the variants in a single launch, with the same preparation and clearing as the
// picture test but without its finger check.
TEST_P(DialogVariants, EveryThingTheTablesPutInADialogReadsWhole) {
  const std::unique_ptr<drive::Driver> launched = Launch();
  drive::Driver& driver = *launched;
  PrepareQuestProgress(driver);
  Run(driver, "wait 3");
  for (const auto& [name, open] : Variants()) {
    SCOPED_TRACE(name);
    BaseDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    // One settling time for all variants: 90 frames, or 1.5 s.
    driver.RunFrames(90);
    uifit::ExpectLabelsWhole(dialog->GetObject());
    uifit::ExpectLabelsApart(dialog->GetObject());
    if (const char* shots = std::getenv("BRISKTOR_SHOT_DIR")) {
      // The screen is left out of the name because this suite uses just one. With the spaces
      // replaced, a variant called "statue 7" in Japanese is kept as variant_statue_7_ja.png.
      std::string file = "variant_" + name + "_" + std::get<0>(GetParam()) + ".png";
      std::replace(file.begin(), file.end(), ' ', '_');
      Run(driver, "shot " + (std::filesystem::path(shots) / file).string());
    }
    DialogManager::DismissAllDialog();
    Run(driver, "wait 0.3");
  }
  EXPECT_TRUE(Run(driver, "state")["errors"].empty()) << Run(driver, "state")["errors"].dump();
}

// A derived fixture does not inherit the TEST_P cases of its base, so only the variants test runs
// here: four cases, one for each language, all at 540 by 1170.
INSTANTIATE_TEST_SUITE_P(Languages, DialogVariants,
                         ::testing::Combine(::testing::Values("en", "ja", "ko", "zh-Hant"),
                                            ::testing::Values(uifit::Screen{540, 1170})),
                         uifit::CaseName);

}  // namespace
