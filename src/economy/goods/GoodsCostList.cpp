/*
 * Walks the price and the list's cells side by side, comparing each amount with what the package
 * holds. The result goes two ways: into the cells as icon, count and colour, and back to the
 * caller as entries.
 */
#include "economy/goods/GoodsCostList.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/package/PackageManager.h"

namespace {
const engine::Vec4 kShortColor{0.95f, 0.25f, 0.2f, 1};
const engine::Vec4 kHeldColor{1, 1, 1, 1};
}  // namespace

bool GoodsCostList::ShowsCount(GoodsType type, int amount) {
  // One plank shows no count, one coin shows "1", and three planks show "3".
  return amount != 1 || type == GoodsType::Coin || type == GoodsType::Wood || type == GoodsType::Stone;
}

std::vector<GoodsCostList::Entry> GoodsCostList::Fill(engine::Object& list, const GoodsPrice& price) {
  const PackageManager& package = GameCenter::Instance()->GetPackageManager();
  std::vector<Entry> entries;
  size_t i = 0;
  const auto& cells = list.Children();
  for (const auto& [type, amount] : price) {
    const bool enough = package.CountForGoodsType(type) >= amount;
    entries.push_back({type, amount, enough});
    // The entry is stored before this check, so a price longer than the row is still reported in
    // full.
    if (i >= cells.size()) continue;
    engine::Object& cell = *cells[i++];
    cell.SetActive(true);
    engine::Object* icon = cell.Find("Icon");
    if (auto* image = (icon ? icon : &cell)->Get<GoodsIconImage>()) image->SetGoodsType(type);
    const bool counted = ShowsCount(type, amount);
    // An item without a count is drawn larger. Both sizes are written because a later Fill may
    // reuse the cell for other goods.
    cell.SetLocalScale(engine::Vec3(counted ? 1.0f : 1.2f));
    if (engine::Object* countObj = cell.Find("Count")) {
      // The label shows again whenever it is given a count.
      countObj->SetActive(counted);
      if (auto* text = countObj->Get<engine::ui::Text>()) {
        text->SetText(std::to_string(amount));
        text->color = enough ? kHeldColor : kShortColor;
      }
    }
  }
  for (; i < cells.size(); ++i) cells[i]->SetActive(false);
  return entries;
}
