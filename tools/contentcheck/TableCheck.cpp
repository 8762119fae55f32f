/*
 * Checks that the names written in the content tables lead to something that exists. CheckTables
 * first gets SOCenter under a guard, then checks the prefab table and the texts composed from ids,
 * and at last walks the strings of every table against kFieldRules. A rule gives a string its
 * Target, and that one value picks the lookup in Exists, the wording in Noun and the fault class
 * in FaultOf. The lookups read the SOCenter singleton, so the checks start only once it has been
 * had without an error.
 */
#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ContentCheck.h"
#include "data/ConsType.h"
#include "data/GoodsType.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/localization/ComposedTextKeys.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/SpriteManager.h"

namespace contentcheck {

namespace {

// What a table's field names, by the field's name.
enum class Target {
  // A new target needs its own case in Exists and in Noun. Without them Exists falls through to
  // false, so each nonempty name under that target would be reported, with "?" as its noun.
  Text,
  Sound,
  Segment,
  Enemy,
  CreaturePrefab,
  WeaponPrefab,
  ResourcePrefab,
  Projectile,
  ThrownObject,
  Template,
  Weapon,
  Goods,
  FunctionIcon,
  MountIcon,
  EnemyIcon,
  Model
};
struct FieldRule {
  const char* table;  // nullptr: every table
  // nullptr: every string of the table, whatever member holds it.
  const char* field;
  Target target;
};
// The order matters, because CheckTables stops at the first rule that matches and so checks a
// string against one target at most. In RelicSOCenter the rule without a field takes what the
// general rules above it, such as NameKey, have left over; the rules below it are not reached for
// that table.
const FieldRule kFieldRules[] = {
    {nullptr, "DescKey", Target::Text},
    {nullptr, "NameKey", Target::Text},
    {nullptr, "name_key", Target::Text},
    {nullptr, "SoundEffectName", Target::Sound},
    {nullptr, "SegmentID", Target::Segment},
    {nullptr, "CreatureID", Target::Enemy},
    {"CreatureSOCenter", "PrefabName", Target::CreaturePrefab},
    {"WeaponSoCenter", "Prefab", Target::WeaponPrefab},
    {"ResourceSoCenter", "Prefab", Target::ResourcePrefab},
    {"SkillSoCenter", "projectileID", Target::Projectile},
    {"SkillSoCenter", "throwingObjectID", Target::ThrownObject},
    {"SkillSoCenter", "particle", Target::Template},
    {"SkillSoCenter", "particle1", Target::Template},
    {"SkillSoCenter", "particle2", Target::Template},
    {"SkillSoCenter", "particlePrefab", Target::Template},
    {nullptr, "WeaponID", Target::Weapon},
    {"RelicSOCenter", nullptr, Target::Goods},
    {nullptr, "IconStr", Target::FunctionIcon},
    {"MountSOCenter", "icon", Target::MountIcon},
    {nullptr, "CompleteEnemyConfigs", Target::EnemyIcon},
    {"ConstructionBuildingSoCenter", "PrefabStrDict", Target::Model},
};

// Collects the enumerators as they are spelled in the enum, so a goods name in a table must match
// in case as well. An enumerator that is not described is not in the set.
std::set<std::string> GoodsNames() {
  std::set<std::string> names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GoodsType>>(
      [&](auto e) { names.insert(e.name); });
  return names;
}

// Asks whoever holds that kind of thing: the Checker for texts, sounds, templates and models,
// SOCenter for records and prefabs, SpriteManager for icons, and the GoodsType names for goods.
// Where the lookup returns a pointer, null means the name does not exist.
bool Exists(Checker& check, Target target, const std::string& value) {
  const SOCenter& data = SOCenter::Instance();
  const PrefabSoCenter& prefabs = data.PrefabSoCenter();
  SpriteManager& sprites = SpriteManager::Instance();
  switch (target) {
    case Target::Text:
      return check.HasText(value);
    case Target::Sound:
      return check.HasSound(value);
    case Target::Segment:
      return data.SkillSoCenter().SkillDict.Find(value) != nullptr;
    case Target::Enemy:
      return data.CreatureSOCenter().EnemyMetaModelDict.Find(value) != nullptr;
    case Target::CreaturePrefab:
      return prefabs.GetCreaturePrefab(value) != nullptr;
    case Target::WeaponPrefab:
      return prefabs.GetWeaponPrefab(value) != nullptr;
    case Target::ResourcePrefab:
      return prefabs.GetResourcePrefab(value) != nullptr;
    case Target::Projectile:
      return prefabs.GetProjectilePrefab(value) != nullptr;
    case Target::ThrownObject:
      return prefabs.GetThrowingObjectPrefab(value) != nullptr;
    case Target::Template:
      return check.HasTemplate(value);
    case Target::Weapon:
      return data.WeaponSoCenter().weaponLevelModelDict.Find(value) != nullptr;
    case Target::Goods: {
      // Built at the first goods lookup and then kept, as the enumerators cannot change while the
      // program runs.
      static const std::set<std::string> goods = GoodsNames();
      return goods.count(value) > 0;
    }
    case Target::FunctionIcon:
      return sprites.GetFunctionIcons(value) != nullptr;
    case Target::MountIcon:
      return sprites.GetMountIcon(value) != nullptr;
    case Target::EnemyIcon:
      return sprites.GetEnemyIcon(value) != nullptr;
    case Target::Model:
      return check.HasModel(value);
  }
  return false;
}

const char* Noun(Target target) {
  switch (target) {
    case Target::Text:
      return "text";
    case Target::Sound:
      return "sound";
    case Target::Segment:
      return "skill segment in SkillSoCenter";
    case Target::Enemy:
      return "enemy in CreatureSOCenter";
    case Target::CreaturePrefab:
      return "creature in the prefab table";
    case Target::WeaponPrefab:
      return "weapon in the prefab table";
    case Target::ResourcePrefab:
      return "resource in the prefab table";
    case Target::Projectile:
      return "projectile in the prefab table";
    case Target::ThrownObject:
      return "thrown object in the prefab table";
    case Target::Template:
      return "template";
    case Target::Weapon:
      return "weapon record";
    case Target::Goods:
      return "goods type";
    case Target::FunctionIcon:
      return "function icon";
    case Target::MountIcon:
      return "mount icon";
    case Target::EnemyIcon:
      return "enemy icon";
    case Target::Model:
      return "model";
  }
  return "?";
}

// Text, sound and icon names have a fault class of their own, and all other targets fall to Table.
// A template missing from a table field is therefore a Table fault here, while TemplateCheck files
// one missing from an object tree under Template.
Fault FaultOf(Target target) {
  switch (target) {
    case Target::Text:
      return Fault::Text;
    case Target::Sound:
      return Fault::Sound;
    case Target::FunctionIcon:
    case Target::MountIcon:
    case Target::EnemyIcon:
      return Fault::Icon;
    default:
      return Fault::Table;
  }
}

// The shared looks name materials of the renderer, not templates.
bool IsMaterial(std::string_view field) {
  // These are the C++ member names of PrefabSoCenter. If one is renamed there and not here,
  // CheckPrefabTable looks its value up as a template and reports it.
  return field == "colorDiskSimpleLit" || field == "tree" || field == "gold";
}

// The prefab table's template maps and single templates, through its described fields.
void CheckPrefabTable(Checker& check) {
  const PrefabSoCenter& prefabs = SOCenter::Instance().PrefabSoCenter();
  const std::string file = check.FileOf("tables/PrefabSoCenter");
  // Called for each name, present or not; it adds a finding only when the template is absent.
  const auto missing = [&](const std::string& path, const std::string& name) {
    if (!check.HasTemplate(name))
      check.Add(Fault::Table, file, path, fmt::format("no template \"{}\"", name));
  };
  using Members = boost::describe::describe_members<PrefabSoCenter, boost::describe::mod_any_access>;
  // mod_any_access takes in described members that are private or protected too. A template member
  // added to PrefabSoCenter is checked as soon as it is described.
  boost::mp11::mp_for_each<Members>([&](auto member) {
    const auto& value = prefabs.*member.pointer;
    using Value = std::decay_t<decltype(value)>;
    // The path starts with the C++ member name, and a map adds the entry's id: the entry "x" of a
    // member m is reported at "/m/x".
    const std::string path = std::string("/") + member.name;
    if constexpr (std::is_same_v<Value, PrefabSoCenter::TemplateDict>) {
      for (const auto& [id, name] : value) missing(path + "/" + id, name);
    } else if constexpr (std::is_same_v<Value, std::string>) {
      // An empty single name counts as none. Names inside a map get no such exception, and members
      // that are neither a TemplateDict nor a string are skipped.
      if (!value.empty() && !IsMaterial(member.name)) missing(path, value);
    }
  });
}

// Texts that code makes from ids: the names the house and factory dialogs show, and the names of
// the goods the special-item dialog shows (pieces of a sculpture, weapon stones, an open camp's
// special loot).
void CheckComposedTexts(Checker& check) {
  const SOCenter& data = SOCenter::Instance();
  const std::string constructions = check.FileOf("tables/ConstructionBuildingSoCenter");
  for (const auto& [id, construction] : data.ConstructionBuildingSoCenter().ConstructionItemModelDict) {
    const ConsType type = construction.MetaModel.ConsType;
    if (type != ConsType::WarriorHouse && type != ConsType::HunterHouse && type != ConsType::WorkerHouse &&
        type != ConsType::Factory)
      continue;
    const std::string key = ComposedTextKeys::ConstructionName(id);
    if (!check.HasText(key))
      check.Add(Fault::Text, constructions, "/ConstructionItemModelDict/" + id,
                fmt::format("its dialog shows the text \"{}\", which is missing", key));
  }
  // Holds one reason for each goods type, for use in the finding. Since emplace leaves an existing
  // entry alone, the first source wins: a WeaponLv1Stone that also lies in a camp's special loot
  // keeps the reason given here and is reported once, not twice.
  std::map<GoodsType, std::string> special = {
      {GoodsType::WeaponLv1Stone, "the totem and the mimics give it"},
      {GoodsType::WeaponLv2Stone, "the totem and the mimics give it"},
      {GoodsType::WeaponLv3Stone, "the totem and the mimics give it"}};
  for (const auto& [id, piece] : data.RelicSOCenter().relicTypeDict)
    special.emplace(piece, check.FileOf("tables/RelicSOCenter") + " names it");
  for (const auto& [id, camp] : data.OpenCampSoCenter().OpenCampInfoSoDict)
    for (const auto& [goods, count] : camp.SpecialLoots)
      special.emplace(goods, check.FileOf("tables/OpenCampSoCenter") + " gives it at " + id);
  for (const auto& [goods, why] : special) {
    const std::string key = ComposedTextKeys::GoodsName(goods);
    // The finding is filed under the English texts, not under the table that led to the goods;
    // that table is named only in the reason.
    if (!check.HasText(key))
      check.Add(Fault::Text, check.FileOf("texts/Localization/en"), "/" + key,
                fmt::format("the special-item dialog shows it ({})", why));
  }
}

}  // namespace

void CheckTables(Checker& check) {
  engine::Assets& assets = check.ctx.GetAssets();
  // Set only when Instance returns, because an exception leaves the lambda before that line. The
  // later checks call Instance again outside this guard, so they must not run while the flag is
  // false.
  bool loaded = false;
  check.Guard(Fault::Table, assets.FileName(SOCenter::kTable), [&] {
    SOCenter::Instance();
    loaded = true;
  });
  if (!loaded) return;
  CheckPrefabTable(check);
  CheckComposedTexts(check);
  for (const std::string& key : assets.Keys("tables")) {
    // The key "tables/SkillSoCenter" becomes "SkillSoCenter", the form in which the rules name a
    // table.
    const std::string table = key.substr(std::string("tables/").size());
    const std::string file = assets.FileName(key);
    const engine::Json& json = assets.Load(key);
    ForEachString(json, "",
                  [&](const std::string& member, const std::string& path, const std::string& value,
                      const engine::Json&) {
                    for (const FieldRule& rule : kFieldRules) {
                      // For a value at "/a/PrefabStrDict/b" in ConstructionBuildingSoCenter, the
                      // path holds "/PrefabStrDict/", so the value is checked as a model although
                      // "b" names no rule. The slashes on both sides make the whole step match:
                      // "/a/OldPrefabStrDict/b" does not count.
                      if (rule.table && table != rule.table) continue;
                      // A field rule matches the member itself or the map the value stands in.
                      const bool matches =
                          !rule.field || member == rule.field ||
                          path.find(std::string("/") + rule.field + "/") != std::string::npos;
                      if (!matches) continue;
                      // An empty name is none: no text, no boss, no template for bare hands.
                      if (value.empty()) break;
                      if (!Exists(check, rule.target, value))
                        check.Add(FaultOf(rule.target), file, path,
                                  fmt::format("no {} \"{}\"", Noun(rule.target), value));
                      // The first matching rule settles the value, whether the name was found or
                      // not.
                      break;
                    }
                  });
  }
}

}  // namespace contentcheck
