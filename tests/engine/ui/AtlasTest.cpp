/*
 * Checks the texture atlas through one story: place and freeze a picture, fill the rest until it
 * can grow no further, then reset. Pixels are read back from the current texture, so the spots
 * handed out early must still hold after each growth.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextureAtlas.h"

namespace {

using engine::ui::TextureAtlas;

uint8_t AlphaAt(const TextureAtlas& atlas, int x, int y) {
  const auto& image = *atlas.Texture();
  return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}

TEST(TextureAtlas, GrowsDownwardsKeepingWhatIsThereAndStartsOverAfterTheFrozenPart) {
  TextureAtlas atlas(70, 32, 128);
  const std::vector<uint8_t> opaque(20 * 20 * 4, 255);
  const auto first = atlas.Allocate(20, 20);
  ASSERT_TRUE(first);
  atlas.Write(*first, 20, 20, opaque.data());
  atlas.Freeze();

  // Shelves of 22 texels, three pictures each: 32 rows hold one shelf, so the atlas doubles twice.
  const uint64_t version = atlas.Texture()->version;
  std::vector<TextureAtlas::Spot> spots;
  // Twelve is the exact room left: 128 rows hold five shelves of 22, the frozen picture's shelf
  // takes no more, and four shelves of three remain.
  for (int i = 0; i < 12; ++i) {
    const auto spot = atlas.Allocate(20, 20);
    ASSERT_TRUE(spot) << i;
    atlas.Write(*spot, 20, 20, opaque.data());
    spots.push_back(*spot);
  }
  EXPECT_EQ(atlas.Texture()->height, 128);
  EXPECT_GT(atlas.Texture()->version, version);
  EXPECT_EQ(AlphaAt(atlas, first->x, first->y), 255);
  // Two 20 x 20 squares are apart once either axis differs by 20 or more.
  for (size_t i = 0; i < spots.size(); ++i)
    for (size_t j = i + 1; j < spots.size(); ++j)
      EXPECT_TRUE(std::abs(spots[i].x - spots[j].x) >= 20 || std::abs(spots[i].y - spots[j].y) >= 20);
  EXPECT_FALSE(atlas.Allocate(20, 20));  // full at its largest
  EXPECT_FALSE(atlas.Allocate(90, 4));   // wider than the atlas

  atlas.Reset();
  EXPECT_EQ(AlphaAt(atlas, first->x, first->y), 255);
  EXPECT_EQ(AlphaAt(atlas, spots.back().x, spots.back().y), 0);
  const auto again = atlas.Allocate(20, 20);
  ASSERT_TRUE(again);
  EXPECT_GE(again->y, first->y + 20);  // never over the frozen pictures
}

}  // namespace
