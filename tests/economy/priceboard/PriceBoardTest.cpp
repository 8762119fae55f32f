/*
 * Checks the two slots of a price board, which show what is still owed for a construction at level
 * 0. The fixture instantiates the construction template and binds its board to a model filled in
 * by hand. Price writes cost and payments into that model and refreshes the board, then Shown
 * reads a slot back.
 */
#include <gtest/gtest.h>

#include "data/ConstructionItemModel.h"
#include "economy/priceboard/PriceBoardPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace {

using G = GoodsType;

// One board from the construction template, bound to a hand-made construction.
struct Board : ::testing::Test {
  Board() {
    engine::Object& construction = ctx.GetAssets().Instantiate("Construction");
    ctx.Frame(1.0f / 60);
    board = construction.Find("PriceBoard")->Get<PriceBoardPresenter>();
    canvas = construction.Find("PriceBoard/Panel/Canvas");
    item.RestrictionModel.emplace();
    item.RestrictionModel->UnlockedLevel = 0;
  }
  void Price(std::initializer_list<std::pair<G, int>> cost, std::initializer_list<std::pair<G, int>> paid) {
    GoodsPrice price;
    for (auto [type, amount] : cost) price[type] = amount;
    // Assigning a whole new price, and a fresh payment table below, keeps goods from an earlier
    // call out of the next check.
    item.MetaModel.RequireGoodTypesDict[1] = price;
    item.RestrictionModel->CostGoodTypeDict.emplace();
    for (auto [type, amount] : paid) (*item.RestrictionModel->CostGoodTypeDict)[type] = amount;
    board->InitData(&item).RefreshView();
  }
  // The count of a slot, or "-" while the slot is hidden.
  std::string Shown(const char* count, const char* icon) {
    engine::Object* label = canvas->Find(count);
    // Count and icon must be shown or hidden together, so each reading checks both.
    EXPECT_EQ(label->ActiveSelf(), canvas->Find(icon)->ActiveSelf());
    return label->ActiveSelf() ? label->Get<engine::ui::Text>()->text : "-";
  }

  engine::Context ctx{{}, {}};
  ConstructionItemModel item;
  PriceBoardPresenter* board = nullptr;
  engine::Object* canvas = nullptr;
};

TEST_F(Board, ShowsWhatIsStillDueOfTheFirstTwoGoods) {
  Price({{G::Wood, 30}, {G::Stone, 10}}, {{G::Wood, 12}});
  EXPECT_EQ(Shown("CountOne", "IconOne"), "18");
  EXPECT_EQ(Shown("CountTwo", "IconTwo"), "10");

  // A good paid in full empties its own slot; the second good does not move up.
  Price({{G::Wood, 30}, {G::Stone, 10}}, {{G::Wood, 30}});
  EXPECT_EQ(Shown("CountOne", "IconOne"), "-");
  EXPECT_EQ(Shown("CountTwo", "IconTwo"), "10");

  Price({{G::Wood, 3}, {G::Stone, 4}, {G::Coin, 5}}, {});
  EXPECT_EQ(Shown("CountOne", "IconOne"), "3");
  EXPECT_EQ(Shown("CountTwo", "IconTwo"), "4");
}

TEST_F(Board, AConstructionWithoutALevelOnePriceLeavesTheBoardAsItWas) {
  Price({{G::Wood, 5}}, {});
  item.MetaModel.RequireGoodTypesDict = {};
  // With no price under level 1 the refresh changes nothing, so the 5 drawn before remains.
  board->RefreshView();
  EXPECT_EQ(Shown("CountOne", "IconOne"), "5");
}

}  // namespace
