/*
 * Checks that the icon tables name existing models and that the sprite manager can supply the
 * icons the game asks for. The first pass goes over the entries of the three tables; the later
 * ones go the other way, from goods types, weapon records and statue tiers to their icons.
 */
#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ContentCheck.h"
#include "data/GoodsType.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "progression/statue/StatueInfoDialog.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/SpriteManager.h"

namespace contentcheck {

void CheckIcons(Checker& check) {
  engine::Assets& assets = check.ctx.GetAssets();
  SpriteManager& sprites = SpriteManager::Instance();
  // The tables that picture icons from models.
  for (const char* key : {"ui/GoodsIcons", "ui/WeaponIcons", "ui/FunctionIcons"}) {
    const std::string file = assets.FileName(key);
    // One guard for each table, so a table that fails to load does not stop the others from being
    // checked.
    check.Guard(Fault::Icon, file, [&] {
      const engine::Json& table = assets.Load(key);
      for (auto it = table.begin(); it != table.end(); ++it)
        if (!it->is_string() || !check.HasModel(it->get<std::string>()))
          check.Add(Fault::Icon, file, "/" + it.key(), fmt::format("no model \"{}\"", it->dump()));
    });
  }
  const std::string goodsFile = assets.FileName("ui/GoodsIcons");
  // Walks the described enumerators, so a goods type added to that description is checked without
  // a change here.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GoodsType>>([&](auto e) {
    if (!sprites.GetGoodsIcon(e.name))
      check.Add(Fault::Icon, goodsFile, std::string("/") + e.name, "every goods type needs an icon");
  });
  const std::string weaponFile = assets.FileName("ui/WeaponIcons");
  for (const auto& [id, weapon] : SOCenter::Instance().WeaponSoCenter().weaponLevelModelDict) {
    if (weapon.Prefab.empty()) continue;  // bare hands: nothing to picture
    // Owned, and the locked silhouette of the bare id.
    for (const std::string& name : {id, weapon.ID})
      if (!sprites.GetWeaponIcon(name))
        check.Add(Fault::Icon, weaponFile, "/" + name, "the weapon record " + id + " needs this icon");
  }
  const std::string functionFile = assets.FileName("ui/FunctionIcons");
  // Tiers 1 to 7 ask for the icons of levels 1, 6, 11, 16, 21, 26 and 31, the first level of each
  // group of five.
  for (int tier = 1; tier <= 7; ++tier) {
    const std::string name = StatueInfoDialog::IconName(tier * 5 - 4);
    if (!sprites.GetFunctionIcons(name))
      check.Add(Fault::Icon, functionFile, "/" + name, "the statue shows this icon at its tier");
  }
}

}  // namespace contentcheck
