#pragma once
#include <string>
#include <vector>

#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class Object;
namespace ui {
class HorizontalLayout;
}
}  // namespace engine

// The enemies and the reward of a camp level, as the camp board and the result dialog show them.
namespace CampLevelView {

// Left margin of the icon row: the row of 103-wide icons is centred in 618.
int EnemyRowMargin(int count);
// One cell per name under the parent (made from the template when missing), spare ones hidden.
void FillEnemyIcons(engine::ui::HorizontalLayout* layout, engine::Object* parent,
                    engine::Object* cellTemplate, const std::vector<std::string>& names);
// A single special item shows no count and stands a little larger.
bool ShowsCount(GoodsType goods, int amount);
// One cell per reward entry, in order; the coins are left out when skipCoin.
void FillLoots(engine::Object* parent, const engine::OrderedMap<GoodsType, int>& loots, bool skipCoin);

}  // namespace CampLevelView
