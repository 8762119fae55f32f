/*
 * Fills rows of cells already standing under a parent: each fill writes the first cells anew and
 * hides the rest, so one row can be refilled with other data. The enemy row grows by instantiating
 * cells, while the loot row is limited to the cells it has. The functions keep no state between
 * calls, and a null parent ends a fill at once.
 */
#include "economy/camp/CampLevelView.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/hud/SpriteManager.h"

namespace CampLevelView {

namespace {

constexpr const char* kEnemyCellTemplate = "CampEnemyIcon";

// Looks on the cell itself first, then on its direct children, not deeper; null when neither has
// an image.
engine::ui::Image* ImageOf(engine::Object& cell) {
  if (auto* image = cell.Get<engine::ui::Image>()) return image;
  for (engine::Object* child : cell.Children())
    if (auto* image = child->Get<engine::ui::Image>()) return image;
  return nullptr;
}

}  // namespace

// Four icons give (618 - 412) / 2 = 103. Seven would give a negative margin, which is raised to 0.
int EnemyRowMargin(int count) {
  return std::max(0, (618 - count * 103) / 2);
}

void FillEnemyIcons(engine::ui::HorizontalLayout* layout, engine::Object* parent,
                    engine::Object* cellTemplate, const std::vector<std::string>& names) {
  if (!parent) return;
  const int n = static_cast<int>(names.size());
  if (layout) layout->padding.x = static_cast<float>(EnemyRowMargin(n));
  for (int i = 0; i < n; ++i) {
    engine::Object* cell = nullptr;
    // The child list is read again on each pass because Instantiate below adds to it.
    const auto& children = parent->Children();
    if (static_cast<size_t>(i) < children.size()) {
      cell = children[static_cast<size_t>(i)];
    } else {
      cell = &engine::Context::Current().GetAssets().Instantiate(
          cellTemplate ? std::string_view(cellTemplate->Name()) : std::string_view(kEnemyCellTemplate),
          parent);
    }
    cell->SetActive(true);
    if (auto sprite = SpriteManager::Instance().GetEnemyIcon(names[static_cast<size_t>(i)]))
      if (engine::ui::Image* image = ImageOf(*cell)) {
        image->SetSprite(sprite);
        image->SetNativeSize();
      }
  }
  const auto& children = parent->Children();
  for (size_t i = static_cast<size_t>(n); i < children.size(); ++i) children[i]->SetActive(false);
}

bool ShowsCount(GoodsType goods, int amount) {
  return amount != 1 || goods == GoodsType::Coin || goods == GoodsType::Wood || goods == GoodsType::Stone;
}

void FillLoots(engine::Object* parent, const engine::OrderedMap<GoodsType, int>& loots, bool skipCoin) {
  if (!parent) return;
  const auto& cells = parent->Children();
  // Counts the cells used, not the entries seen, so a skipped coin leaves no gap. Entries beyond
  // the last cell are not shown.
  size_t next = 0;
  for (const auto& [goods, amount] : loots) {
    if (skipCoin && goods == GoodsType::Coin) continue;
    if (next >= cells.size()) break;
    engine::Object& cell = *cells[next++];
    cell.SetActive(true);
    if (auto* image = cell.Get<engine::ui::Image>())
      image->SetSprite(SpriteManager::Instance().GetGoodsIcon(GoodsTypeName(goods)));
    const bool counted = ShowsCount(goods, amount);
    // The label is shown whenever it is given a count, also after a single item hid it.
    if (!cell.Children().empty()) {
      engine::Object& label = *cell.Children().front();
      label.SetActive(counted);
      if (auto* text = label.Get<engine::ui::Text>(); text && counted) text->SetText(std::to_string(amount));
    }
    // Scale is written in both cases, because a reused cell may still be enlarged from a former
    // single item.
    cell.SetLocalScale(engine::Vec3(counted ? 1.f : 1.2f));
  }
  for (size_t i = next; i < cells.size(); ++i) cells[i]->SetActive(false);
}

}  // namespace CampLevelView
