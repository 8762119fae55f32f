/*
 * Checks that the map lists keys in the order they first went in, whatever is replaced or erased.
 */
#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, KeepsFirstInsertionOrderThroughReplacesAndErases) {
  Map map;
  map.Set("c", 1);
  map.Set("a", 2);
  map.Set("b", 3);
  map.Set("c", 4);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(*map.Find("c"), 4);

  EXPECT_TRUE(map.Erase("a"));
  EXPECT_FALSE(map.Erase("a"));
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(*map.Find("b"), 3);
  EXPECT_EQ(map.Find("a"), nullptr);
  // The missing key starts from 0, so the sum is 7, and having been erased it returns at the back.
  map["a"] += 7;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(*map.Find("a"), 7);
}

}  // namespace
