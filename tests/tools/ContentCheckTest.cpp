/*
 * Breaks a temporary copy of the content in many small ways, adds a small source file with
 * dangling names of its own, runs the content check once over both and looks for each expected
 * finding. The edits pile up on the same copy, so every fault has to be found in the presence of
 * the others. The shipped content is only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "contentcheck/ContentCheck.h"
#include "support/ContentFolder.h"

// The content check against a copy of the content broken in every way it knows; the CTest entry
// ContentCheck runs it on the shipped content.
namespace {

namespace fs = std::filesystem;
using contentcheck::Fault;
using contentcheck::Finding;
using Json = nlohmann::ordered_json;

// Set by the build, so the test finds the content from whatever directory it is run in.
const fs::path kSource = BRISKTOR_SOURCE_DIR;

// One finding to a line, printed when an expected one is absent so that the near misses can be
// seen.
std::string Report(const std::vector<Finding>& findings) {
  std::string all;
  for (const Finding& finding : findings) all += contentcheck::Describe(finding) + "\n";
  return all;
}

// Rewrites one JSON file of the copy.
void Edit(const testing_support::ContentFolder& folder, const std::string& key,
          const std::function<void(Json&)>& change) {
  // The key is the path below the copy's root without ".json", as in ContentFolder::Write.
  const fs::path path = folder.Root() / (key + ".json");
  // The file has to exist already, as parsing an empty stream throws. The ordered Json keeps the
  // keys in their old order, and the temporary stream is closed at the end of this statement,
  // before the same path is opened for writing.
  Json json = Json::parse(std::ifstream(path));
  change(json);
  std::ofstream(path) << json.dump(2);
}

TEST(ContentCheck, ReportsEachKindOfDanglingNameWithItsFileAndPath) {
  testing_support::ContentFolder folder;
  // This has to come before any Write or Edit: the copy is made without an overwrite option, so it
  // would fail on a file that is already there.
  folder.CopyFrom(kSource / "content");
  // A template naming one missing thing of each kind a component can name.
  folder.Write("templates/Broken", R"({"objects": [{"name": "Broken", "components": [
      {"type": "MeshRenderer", "model": "no_such_model"},
      {"type": "AudioSource", "clip": "NoSuchClip"},
      {"type": "Animator", "controller": "NoSuchController"},
      {"type": "LocalizedText", "key": "no_such_label"},
      {"type": "IslandSiteAnchor", "site": "NoSuchSite"}],
    "children": [{"template": "NoSuchTemplate"}]}]})");
  folder.Write("models/broken", R"({"parts": [{"shape": "box", "color": "no_such_colour"}]})");
  folder.Write("animations/Broken",
               R"({"length": 1, "tracks": {}, "events": [{"time": 0.5, "name": "Fyre"}]})");
  Edit(folder, "tables/PrefabSoCenter", [](Json& j) { j["creaturePrefabDict"]["Goblin"] = "NoSuchGoblin"; });
  // Changes one field deep in the table; the keys and the index 0 used here come back as the path
  // of the expected finding.
  Edit(folder, "tables/WeaponSoCenter", [](Json& j) {
    j["weaponLevelModelDict"]["Sword_1"]["NormalAttackAbility"]["SkillSegments"][0]["SoundEffectName"] =
        "Clank";
  });
  // The rule count before the push is the index of the new rule. With 12 rules, the added one
  // would be reported at /rules/12/template, so the test holds however many rules the content has.
  size_t weeds = 0;
  Edit(folder, "island/scatter", [&](Json& j) {
    weeds = j["rules"].size();
    // A braced list of pairs that start with a string becomes a JSON object. The template name has
    // to be reported even though the rule's density is 0.
    j["rules"].push_back({{"name", "Weeds"}, {"template", "Deco_NoSuchWeed"}, {"density", 0}});
  });
  // A stroke the sword's controller does not have, and a spear thrust landing a segment it lacks.
  Edit(folder, "tables/WeaponSoCenter", [](Json& j) {
    // A second edit of the same table; Edit reads the file afresh, so the "Clank" written above
    // stays in place.
    j["weaponLevelModelDict"]["Sword_2"]["NormalAttackAbility"]["AnimationName"] = "SwordTwirl";
  });
  // The finding is expected at /events as a whole, not at the index of the event changed here.
  Edit(folder, "animations/SpearAttack", [](Json& j) { j["events"][0]["text"] = "0_7"; });
  // A creature on a layer the game does not have.
  Edit(folder, "templates/Goblin", [](Json& j) { j["objects"][0]["layer"] = "EnemyKreature"; });
  Edit(folder, "tables/MountSOCenter", [](Json& j) { j["MountSODict"]["Pony"]["icon"] = "Unicorn"; });
  // A key absent from one language is expected against the language, ja.json, rather than against
  // the Weapons file it was taken from.
  Edit(folder, "texts/Localization/ja/Weapons", [](Json& j) { j.erase("Weapon_Ax_Name"); });
  // This text holds a placeholder while the English one, as set on the next line, holds none, and
  // that difference is the fault.
  Edit(folder, "texts/Localization/ko/Weapons", [](Json& j) { j["Weapon_Ax_Name"] = "_$$0$$_ 도끼"; });
  // The text itself is valid; the fault is a character to be reported by its code point, U+1F600.
  Edit(folder, "texts/Localization/en/Weapons", [](Json& j) { j["Weapon_Ax_Name"] = "Axe \U0001F600"; });
  // The table never spells this key out: it is cons_name_ followed by the construction's id, so
  // the finding points at the WoodFactory entry in the table and not at the text file.
  Edit(folder, "texts/Localization/en/Economy", [](Json& j) { j.erase("cons_name_WoodFactory"); });
  // An orchard camp before the bridge to the orchard, an upgrade of the shop before it is built and
  // a camp's second level before its first.
  Edit(folder, "tables/QuestSOCenter", [](Json& j) {
    j["QuestMetaModels"]["24"]["QuestParam"] = "OpenCamp_0_1";
    j["QuestMetaModels"]["32"]["QuestParam"] = "Shop";
    // The type is changed along with the parameter, so that "Camp_1_1,2" stands for clearing level
    // 2 of Camp_1_1.
    j["QuestMetaModels"]["58"]["QuestType"] = "ClearCamp";
    j["QuestMetaModels"]["58"]["QuestParam"] = "Camp_1_1,2";
  });
  // Code that asks for a text and a sound nobody wrote.
  testing_support::ContentFolder source;
  // An ofstream does not create missing folders; without this the source file would silently not
  // be written.
  fs::create_directories(source.Root() / "src");
  std::ofstream(source.Root() / "src/Asks.cpp")
      << "constexpr const char* kChomp = \"NoSuchSound\";\n"
      << "void F() { I18N::Text(\"no_such_text\"); SEPlayer::Instance()->PlayOneShotByName(kChomp); }\n"
      << "void G() { DialogManager::GetDialog<NoSuchDialog>()->Show(); }\n";

  contentcheck::Options options;
  // The root holds the content's folders directly, yet the findings name their files from
  // "content/" on.
  options.content = folder.Root();
  options.source = source.Root();
  const std::vector<Finding> findings = contentcheck::Check(options);

  // Findings that are not in this table do not fail the test; it only asks that each of these is
  // present.
  const struct {
    Fault fault;
    const char* file;
    // For JSON files, the place inside the file with array items counted from 0, so reordering the
    // components in templates/Broken changes these paths. It is a std::string because the scatter
    // path is put together at run time.
    std::string path;
    // Only a part of the finding's message, so the wording around it may change.
    const char* says;
  } expected[] = {
      {Fault::Template, "content/templates/Broken.json", "/objects/0/components/0/model", "no_such_model"},
      {Fault::Sound, "content/templates/Broken.json", "/objects/0/components/1/clip", "NoSuchClip"},
      {Fault::Clip, "content/templates/Broken.json", "/objects/0/components/2/controller",
       "NoSuchController"},
      {Fault::Text, "content/templates/Broken.json", "/objects/0/components/3/key", "no_such_label"},
      {Fault::Template, "content/templates/Broken.json", "/objects/0/children/0/template", "NoSuchTemplate"},
      {Fault::Template, "content/templates/Broken.json", "/objects/0/components/4/site", "NoSuchSite"},
      {Fault::Event, "content/animations/Broken.json", "/events/0/name", "Fyre"},
      {Fault::Template, "content/models/broken.json", "/parts/0/color", "no_such_colour"},
      {Fault::Table, "content/tables/PrefabSoCenter.json", "/creaturePrefabDict/Goblin", "NoSuchGoblin"},
      {Fault::Template, "content/island/scatter.json", "/rules/" + std::to_string(weeds) + "/template",
       "Deco_NoSuchWeed"},
      {Fault::Sound, "content/tables/WeaponSoCenter.json",
       "/weaponLevelModelDict/Sword_1/NormalAttackAbility/SkillSegments/0/SoundEffectName", "Clank"},
      {Fault::Clip, "content/tables/WeaponSoCenter.json",
       "/weaponLevelModelDict/Sword_2/NormalAttackAbility/AnimationName", "SwordTwirl"},
      {Fault::Event, "content/animations/SpearAttack.json", "/events", "\"0_7\" names no segment"},
      {Fault::Template, "content/templates/Goblin.json", "/objects/0/layer",
       "unknown layer \"EnemyKreature\""},
      {Fault::Icon, "content/tables/MountSOCenter.json", "/MountSODict/Pony/icon", "Unicorn"},
      {Fault::Language, "content/texts/Localization/ja.json", "/Weapon_Ax_Name", "missing"},
      {Fault::Language, "content/texts/Localization/ko/Weapons.json", "/Weapon_Ax_Name", "placeholders"},
      {Fault::Text, "content/tables/ConstructionBuildingSoCenter.json",
       "/ConstructionItemModelDict/WoodFactory", "cons_name_WoodFactory"},
      {Fault::Glyph, "content/texts/Localization/en/Weapons.json", "/Weapon_Ax_Name", "U+1F600"},
      {Fault::Quest, "content/tables/QuestSOCenter.json", "/QuestMetaModels/24/QuestParam", "cannot walk"},
      {Fault::Quest, "content/tables/QuestSOCenter.json", "/QuestMetaModels/32/QuestParam",
       "no earlier row builds"},
      {Fault::Quest, "content/tables/QuestSOCenter.json", "/QuestMetaModels/58/QuestParam",
       "only after level 1"},
      {Fault::Text, "src/Asks.cpp", "line 2", "no_such_text"},
      {Fault::Sound, "src/Asks.cpp", "line 2", "NoSuchSound"},
      {Fault::Template, "src/Asks.cpp", "line 3", "NoSuchDialog"},
  };
  for (const auto& e : expected) {
    // Fault, file and path must match exactly and on the same finding; a right name reported in
    // the wrong place does not count.
    const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
      return f.fault == e.fault && f.file == e.file && f.path == e.path &&
             f.what.find(e.says) != std::string::npos;
    });
    // EXPECT lets the loop go on, so one run shows every expected finding that is absent.
    EXPECT_TRUE(found) << contentcheck::FaultName(e.fault) << " " << e.file << " " << e.path << "\n"
                       << Report(findings);
  }
}

}  // namespace
