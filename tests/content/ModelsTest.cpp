/*
 * Builds each model the assets list under "models", apart from the palette, and fails, naming the
 * key, when one has no triangles.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshData.h"

namespace {

TEST(Content, EveryModelBuilds) {
  engine::Context context({}, {});
  engine::Assets& assets = context.GetAssets();
  for (const std::string& key : assets.Keys("models")) {
    if (key == "models/palette") continue;
    SCOPED_TRACE(key);
    EXPECT_GT(assets.Model(key.substr(key.find('/') + 1))->TriangleCount(), 0u);
  }
}

}  // namespace
