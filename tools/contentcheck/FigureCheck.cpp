/*
 * Compares the strokes of enemies and weapons with the animation clips that play them.
 * CheckFigures builds each enemy's figure, and the hero's once, as inactive objects in a scratch
 * scene and reads the animator found on it. For each ability, CheckAbility resolves the state to a
 * clip through ClipOf and the animator's overrides, then matches the clip's events with the
 * ability's segments. The hero's controller depends on the weapon, so it is switched before each
 * weapon's abilities are looked up.
 */
#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ContentCheck.h"
#include "combat/AnimationEventNames.h"
#include "combat/Creature.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "shell/data/SOCenter.h"

namespace contentcheck {

namespace {

// The clip overrides a figure's animator swaps in.
const std::map<std::string, std::string>& OverridesOf(const engine::Animator& animator) {
  // Reads the map through Boost.Describe, whose member pointers reach non-public members too. The
  // result points into the animator and is valid only as long as the animator lives.
  const std::map<std::string, std::string>* found = nullptr;
  using Members = boost::describe::describe_members<engine::Animator, boost::describe::mod_any_access>;
  boost::mp11::mp_for_each<Members>([&](auto member) {
    // The type test is made at compile time because the assignment below would not compile for
    // members of another type. The name then picks the right map, so renaming that member makes
    // the function return the empty one.
    if constexpr (std::is_same_v<std::decay_t<decltype(animator.*member.pointer)>,
                                 std::map<std::string, std::string>>)
      if (std::string_view(member.name) == "overrides") found = &(animator.*member.pointer);
  });
  // Static, so that the reference returned for "no overrides" outlives the call.
  static const std::map<std::string, std::string> kNone;
  return found ? *found : kNone;
}

// Figures built from their templates with inactive roots, so their fields and paths are read but no
// component comes to life.
class Figures {
 public:
  explicit Figures(Checker& check)
      : check_(check),
        builder_(check.ctx.GetAssets(), check.ctx.GetWorld()),
        scene_(check.ctx.GetWorld().CreateScene("ContentCheckFigures")) {}
  ~Figures() {
    // Walks a copy of the root list, so the loop does not depend on how Destroy changes the
    // scene's own list.
    for (engine::Object* root : std::vector<engine::Object*>(scene_.Roots())) root->Destroy();
    check_.ctx.GetWorld().UnloadScene(scene_);
    check_.ctx.GetWorld().FlushDestroyed();
  }

  engine::Object* Build(const std::string& name) {
    if (!check_.HasTemplate(name)) return nullptr;
    try {
      Json roots = Json::object();
      roots["objects"] = Json::array({builder_.TemplateRoot(name)});
      // Must be set before BuildAll; switching the root off afterwards would be too late to keep
      // its components from starting.
      roots["objects"][0]["active"] = false;
      builder_.BuildAll(roots, check_.FileOf("templates/" + name), scene_);
      // Relies on the scene adding new roots at the end of its list.
      return scene_.Roots().back();
    } catch (const std::exception&) {
      return nullptr;  // the template check reports it
    }
  }

 private:
  Checker& check_;
  engine::ObjectBuilder builder_;
  engine::Scene& scene_;
};

// The clip a state plays on this figure, after its overrides; empty when the state is missing.
std::string ClipOf(const engine::AnimatorController& controller,
                   const std::map<std::string, std::string>& overrides, const std::string& state) {
  // The first layer that has the state with at least one clip wins, and only that state's first
  // clip counts. If the clip is "A" and the overrides map "A" to "B", the result is "B".
  for (const auto& layer : controller.Layers()) {
    const int index = layer.FindState(state);
    if (index < 0 || layer.states[static_cast<size_t>(index)].clips.empty()) continue;
    const std::string& clip = layer.states[static_cast<size_t>(index)].clips.front();
    const auto swapped = overrides.find(clip);
    return swapped == overrides.end() ? clip : swapped->second;
  }
  return {};
}

// An ability's clip must land its segments: each "Fire" of the ability's number names one of
// them, and an ability with segments has a "Fire" or a dash ("Rush") at all.
void CheckAbility(Checker& check, const std::string& file, const std::string& path, const std::string& who,
                  const engine::AnimatorController& controller,
                  const std::map<std::string, std::string>& overrides, const std::string& state, int ability,
                  size_t segments) {
  if (segments == 0) return;
  const std::string clipKey = ClipOf(controller, overrides, state);
  if (clipKey.empty())
    return check.Add(Fault::Clip, file, path,
                     fmt::format("{} plays the state \"{}\", which its controller lacks", who, state));
  if (!check.HasClip(clipKey)) return;  // the controller check reports it
  // Stays null when loading throws; Guard has then recorded the finding, and the ability is left
  // at that.
  const engine::AnimationClip* clip = nullptr;
  check.Guard(Fault::Clip, check.FileOf("animations/" + clipKey),
              [&] { clip = &check.ctx.GetAnimation().Clip(clipKey); });
  if (!clip) return;
  bool lands = false;
  // The underscore keeps abilities apart: ability 1 looks for "1_", which "11_0" does not start
  // with.
  const std::string prefix = std::to_string(ability) + "_";
  for (const auto& [time, event] : clip->Events()) {
    // A dash counts whatever its text says, since it carries no segment number to compare.
    if (event.name == AnimationEventNames::Rush) lands = true;
    if (event.name != AnimationEventNames::Fire || !event.text.starts_with(prefix)) continue;
    // Set before the index is judged, so a "Fire" with a bad index gives one finding and not a
    // second one about a missing "Fire".
    lands = true;
    const std::string index = event.text.substr(prefix.size());
    // The digit and length tests come first because std::stoul throws on text without a number and
    // on values too large for it. With 3 segments, "0_2" passes for ability 0, while "0_3" and
    // "0_x" are reported.
    if (index.empty() || index.size() > 4 || index.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(index) >= segments)
      check.Add(Fault::Event, check.FileOf("animations/" + clipKey), "/events",
                fmt::format("\"Fire\" \"{}\" names no segment of {}'s ability {} ({} segments)", event.text,
                            who, ability, segments));
  }
  if (!lands)
    check.Add(Fault::Event, check.FileOf("animations/" + clipKey), "/events",
              fmt::format("no \"Fire\" \"{}i\" lands the segments of {} ({})", prefix, who, state));
}

}  // namespace

void CheckFigures(Checker& check) {
  const SOCenter& data = SOCenter::Instance();
  engine::AnimationSystem& animation = check.ctx.GetAnimation();
  Figures figures(check);
  const std::string creatures = check.FileOf("tables/CreatureSOCenter");
  for (const auto& [id, enemy] : data.CreatureSOCenter().EnemyMetaModelDict) {
    // An enemy whose prefab name has no entry in the prefab table uses that name as the template
    // name itself.
    const std::string* prefab = data.PrefabSoCenter().GetCreaturePrefab(enemy.PrefabName);
    engine::Object* figure = figures.Build(prefab ? *prefab : enemy.PrefabName);
    engine::Animator* animator = figure ? figure->GetInChildren<engine::Animator>(true) : nullptr;
    // An enemy without a figure, an animator or a controller has no clips to compare and is
    // skipped without a finding here.
    if (!animator || animator->ControllerKey().empty()) continue;
    std::shared_ptr<const engine::AnimatorController> controller;
    check.Guard(Fault::Clip, check.FileOf("animations/controllers/" + animator->ControllerKey()),
                [&] { controller = animation.Controller(animator->ControllerKey()); });
    if (!controller) continue;
    const auto& overrides = OverridesOf(*animator);
    const std::string at = "/EnemyMetaModelDict/" + id;
    // The plain attack is ability 0, and the triggered skills count from 1: the skill at list
    // index 0 is matched with events "1_0", "1_1" and so on.
    CheckAbility(check, creatures, at + "/SkillSegments", id, *controller, overrides, "Attack", 0,
                 enemy.SkillSegments.size());
    for (size_t k = 0; k < enemy.SkillTriggeringSegments.size(); ++k) {
      const SkillTriggeringSegment& skill = enemy.SkillTriggeringSegments[k];
      CheckAbility(check, creatures, fmt::format("{}/SkillTriggeringSegments/{}/AnimationName", at, k), id,
                   *controller, overrides, skill.AnimationName, static_cast<int>(k) + 1,
                   skill.SkillSegments.size());
    }
  }
  // The hero's body takes the controller of the weapon in hand; each weapon's strokes play on it.
  engine::Object* hero = figures.Build(data.PrefabSoCenter().GetCreaturePrefab("Player")
                                           ? *data.PrefabSoCenter().GetCreaturePrefab("Player")
                                           : std::string("Player"));
  PlayerPresenter* player = hero ? hero->GetInChildren<PlayerPresenter>(true) : nullptr;
  // Without a presenter and its animator, no weapon can be checked and none is reported here.
  if (!player || !player->Animator()) return;
  const std::string weapons = check.FileOf("tables/WeaponSoCenter");
  for (const auto& [id, weapon] : data.WeaponSoCenter().weaponLevelModelDict) {
    // Comes before the controller key and the overrides are read, because both are taken from the
    // animator as it stands for this weapon.
    player->Animation().UseControllerFor(weapon.WeaponType);
    std::shared_ptr<const engine::AnimatorController> controller;
    check.Guard(Fault::Clip, check.FileOf("animations/controllers/" + player->Animator()->ControllerKey()),
                [&] { controller = animation.Controller(player->Animator()->ControllerKey()); });
    if (!controller) continue;
    const auto& overrides = OverridesOf(*player->Animator());
    const std::string at = "/weaponLevelModelDict/" + id;
    // A weapon's normal attack is ability 0 and its master stroke ability 1, so their clips need
    // "0_" and "1_" events.
    CheckAbility(check, weapons, at + "/NormalAttackAbility/AnimationName", id, *controller, overrides,
                 weapon.NormalAttackAbility.AnimationName, 0,
                 weapon.NormalAttackAbility.SkillSegments.size());
    CheckAbility(check, weapons, at + "/MasterStrokeAbility/AnimationName", id, *controller, overrides,
                 weapon.MasterStrokeAbility.AnimationName, 1,
                 weapon.MasterStrokeAbility.SkillSegments.size());
  }
}

}  // namespace contentcheck
