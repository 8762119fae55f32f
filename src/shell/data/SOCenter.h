#pragma once
#include "shell/data/ArenaSoCenter.h"
#include "shell/data/CampSOCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/CreatureSOCenter.h"
#include "shell/data/EndlessTrailSOCenter.h"
#include "shell/data/FogSO.h"
#include "shell/data/MountSOCenter.h"
#include "shell/data/ObstacleSOCenter.h"
#include "shell/data/OpenCampSoCenter.h"
#include "shell/data/PrefabSoCenter.h"
#include "shell/data/QuestSOCenter.h"
#include "shell/data/RelicSOCenter.h"
#include "shell/data/ResourceSoCenter.h"
#include "shell/data/SkillSOCenter.h"
#include "shell/data/TerrainSo.h"
#include "shell/data/TowerSoCenter.h"
#include "shell/data/WeaponSoCenter.h"

namespace engine {
class Assets;
}

// The root of the game data: seventeen sub-centres, read once per run from content/tables/.
// "tables/SOCenter" names the file of each sub-centre by its property; a sub-centre it does not
// name is empty.
class SOCenter {
 public:
  static constexpr const char* kTable = "tables/SOCenter";

  // Loaded on first use; a bad table throws a ContentError naming the file, the path and why.
  static const SOCenter& Instance();
  // The same root, for the construction progress that play changes in place.
  static SOCenter& Writable();
  void Load(engine::Assets& assets);

  const ::CreatureSOCenter& CreatureSOCenter() const { return creature_; }
  const ::SkillSOCenter& SkillSoCenter() const { return skill_; }
  const ::WeaponSoCenter& WeaponSoCenter() const { return weapon_; }
  const ::PrefabSoCenter& PrefabSoCenter() const { return prefab_; }
  const ::CampSOCenter& CampSoCenter() const { return camp_; }
  const ::TerrainSo& TerrainSo() const { return terrain_; }
  ::TerrainSo& TerrainSo() { return terrain_; }
  const ::OpenCampSoCenter& OpenCampSoCenter() const { return openCamp_; }
  const ::ConstructionBuildingSoCenter& ConstructionBuildingSoCenter() const { return construction_; }
  ::ConstructionBuildingSoCenter& ConstructionBuildingSoCenter() { return construction_; }
  const ::ResourceSoCenter& ResourceSoCenter() const { return resource_; }
  const ::ObstacleSOCenter& ObstacleSOCenter() const { return obstacle_; }
  const ::FogSO& FogSO() const { return fog_; }
  const ::QuestSOCenter& QuestSoCenter() const { return quest_; }
  ::QuestSOCenter& QuestSoCenter() { return quest_; }
  const ::TowerSoCenter& TowerSoCenter() const { return tower_; }
  const ::MountSOCenter& MountSOCenter() const { return mount_; }
  const ::ArenaSoCenter& ArenaSoCenter() const { return arena_; }
  const ::RelicSOCenter& RelicSOCenter() const { return relic_; }
  const ::EndlessTrailSOCenter& EndlessTrailSOCenter() const { return endlessTrail_; }

 private:
  ::CreatureSOCenter creature_;
  ::SkillSOCenter skill_;
  ::WeaponSoCenter weapon_;
  ::PrefabSoCenter prefab_;
  ::CampSOCenter camp_;
  ::TerrainSo terrain_;
  ::OpenCampSoCenter openCamp_;
  ::ConstructionBuildingSoCenter construction_;
  ::ResourceSoCenter resource_;
  ::ObstacleSOCenter obstacle_;
  ::FogSO fog_;
  ::QuestSOCenter quest_;
  ::TowerSoCenter tower_;
  ::MountSOCenter mount_;
  ::ArenaSoCenter arena_;
  ::RelicSOCenter relic_;
  ::EndlessTrailSOCenter endlessTrail_;
};
