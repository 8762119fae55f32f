/*
 * Checks that the things scattered and placed on the island have the templates and table records
 * they refer to. CheckIsland first gets the island data, then goes through the scatter rules, the
 * slot scenery and the sites. Template names are resolved by TemplateOf, while records are looked
 * up by the meta id itself.
 */
#include <fmt/format.h>

#include "ContentCheck.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "shell/data/SOCenter.h"
#include "world/island/IslandData.h"
#include "world/island/IslandLayout.h"

namespace contentcheck {

namespace {

// The template a streamed thing of this kind is made from: the prefab table's, else its meta id.
std::string TemplateOf(DynamicLoadingType kind, const std::string& metaId) {
  const PrefabSoCenter& prefabs = SOCenter::Instance().PrefabSoCenter();
  const std::string* name = nullptr;
  switch (kind) {
    case DynamicLoadingType::Resource:
      name = prefabs.GetResourcePrefab(metaId);
      break;
    case DynamicLoadingType::TallTree:
      name = prefabs.GetTallTreePrefab(metaId);
      break;
    case DynamicLoadingType::Obstacle:
      name = prefabs.GetObstaclePrefab(metaId);
      break;
    // Decorations land here, and so does any kind without a case of its own.
    default:
      name = prefabs.GetDecorationPrefab(metaId);
      break;
  }
  return name ? *name : metaId;
}

}  // namespace

void CheckIsland(Checker& check) {
  const IslandData* island = nullptr;
  // Getting the layout can throw; the pointer then stays null, the finding is recorded and nothing
  // further can be checked.
  check.Guard(Fault::Load, check.FileOf("island/shape"), [&] { island = &IslandLayout::Instance().Data(); });
  if (!island) return;
  const SOCenter& data = SOCenter::Instance();
  const std::string scatter = check.FileOf("island/scatter");
  for (size_t i = 0; i < island->scatter.size(); ++i) {
    const IslandData::ScatterRule& rule = island->scatter[i];
    const std::string path = fmt::format("/rules/{}/template", i);
    const std::string name = TemplateOf(rule.kind, rule.metaId);
    if (!check.HasTemplate(name))
      check.Add(Fault::Template, scatter, path, fmt::format("no template \"{}\"", name));
    // Apart from the template, resources and obstacles also need a record, so one rule can give
    // two findings.
    if (rule.kind == DynamicLoadingType::Resource &&
        !data.ResourceSoCenter().ResourceModelDict.Find(rule.metaId))
      check.Add(Fault::Table, scatter, path,
                fmt::format("no record \"{}\" in ResourceSoCenter", rule.metaId));
    if (rule.kind == DynamicLoadingType::Obstacle && !data.ObstacleSOCenter().GetObstacleSO(rule.metaId))
      check.Add(Fault::Table, scatter, path,
                fmt::format("no record \"{}\" in ObstacleSOCenter", rule.metaId));
  }
  const std::string sites = check.FileOf("island/sites");
  for (const auto& [meta, decoration] : island->slotScenery)
    if (!check.HasTemplate(TemplateOf(DynamicLoadingType::Decoration, decoration)))
      check.Add(Fault::Template, sites, "/scenery/" + meta, fmt::format("no template \"{}\"", decoration));
  for (size_t i = 0; i < island->sites.size(); ++i) {
    const IslandData::Site& site = island->sites[i];
    // A site without a kind names no relic or enemy to look up.
    if (!site.kind) continue;
    const std::string path = fmt::format("/sites/{}/meta", i);
    if (*site.kind == DynamicLoadingType::Relic && !data.RelicSOCenter().relicTypeDict.Find(site.metaId))
      check.Add(Fault::Table, sites, path, fmt::format("no relic \"{}\" in RelicSOCenter", site.metaId));
    // A mimic slot names the enemy, after the stone box that takes it away ("box$enemy").
    const std::string enemy = site.metaId.substr(site.metaId.find('$') + 1);
    // An id without "$" is taken whole, because npos + 1 wraps to 0: "box$wolf" and "wolf" both
    // look up "wolf".
    if (*site.kind == DynamicLoadingType::Mimic && !data.CreatureSOCenter().EnemyMetaModelDict.Find(enemy))
      check.Add(Fault::Table, sites, path, fmt::format("no enemy \"{}\" in CreatureSOCenter", enemy));
  }
}

}  // namespace contentcheck
