/*
 * Loads the root of the game data on first use and keeps it in the current engine context.
 * Instance and Writable return the same object, so changes made through one show through the
 * other. Load walks the root table and reads each named table into the member that matches its
 * key.
 */
#include "shell/data/SOCenter.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"

namespace {

struct LoadedData {
  SOCenter data;
  bool loaded = false;
};

}  // namespace

const SOCenter& SOCenter::Instance() {
  return Writable();
}

SOCenter& SOCenter::Writable() {
  engine::Context& context = engine::Context::Current();
  LoadedData& slot = context.Single<LoadedData>();
  if (!slot.loaded) {
    // Loading goes into a separate object, so a table that throws leaves the slot unloaded and the
    // next call starts over.
    SOCenter fresh;
    fresh.Load(context.GetAssets());
    slot.data = std::move(fresh);
    slot.loaded = true;
  }
  return slot.data;
}

void SOCenter::Load(engine::Assets& assets) {
  const std::string rootFile = assets.FileName(kTable);
  const engine::Json& root = assets.Load(kTable);
  const engine::FieldContext rootAt{&rootFile, "", {}, nullptr};
  if (!root.is_object()) rootAt.Fail("expected an object naming the table of each sub-centre");

  for (auto it = root.begin(); it != root.end(); ++it) {
    const engine::FieldContext at = rootAt.Child(it.key());
    if (!it->is_string()) at.Fail("expected the key of a table, e.g. \"tables/" + it.key() + "\"");
    const std::string key = it->get<std::string>();
    const std::string file = assets.FileName(key);
    // Errors inside a table are reported against that table's own file, while a bad or missing
    // reference is reported against the root file.
    const engine::FieldContext tableAt{&file, "", {}, nullptr};
    bool known = false;
    const auto read = [&](const char* name, auto& out) {
      // Only the call whose name equals the key does any work; the others return at once. A key
      // that none of them takes is an error below.
      if (known || it.key() != name) return;
      known = true;
      if (!assets.Exists(key)) at.Fail("no such table: " + file);
      engine::ReadDescribed(out, assets.Load(key), tableAt);
    };
    read("CreatureSOCenter", creature_);
    read("SkillSoCenter", skill_);
    read("WeaponSoCenter", weapon_);
    read("PrefabSoCenter", prefab_);
    read("CampSoCenter", camp_);
    read("TerrainSo", terrain_);
    read("OpenCampSoCenter", openCamp_);
    read("ConstructionBuildingSoCenter", construction_);
    read("ResourceSoCenter", resource_);
    read("ObstacleSOCenter", obstacle_);
    read("FogSO", fog_);
    read("QuestSoCenter", quest_);
    read("TowerSoCenter", tower_);
    read("MountSOCenter", mount_);
    read("ArenaSoCenter", arena_);
    read("RelicSOCenter", relic_);
    read("EndlessTrailSOCenter", endlessTrail_);
    if (!known) at.Fail("unknown sub-centre");
  }
}
