#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"

namespace {

using engine::Vec3;
using rendertest::RenderFixture;

class Rendering : public RenderFixture {};

TEST_F(Rendering, DrawsSkyBoxAndGround) {
  BuildYard();
  Draw();
  const Vec3 sky = PixelAt(kWidth / 2, kHeight - 2);
  EXPECT_GT(sky.b, sky.r + 0.2f) << "the top of the picture is blue sky";
  const Vec3 box = ColorAt({0, 0.7f, -0.7f});
  EXPECT_GT(box.r, box.g + 0.25f) << "the box's front shows red";
  const Vec3 ground = ColorAt({-3, 0, -3});
  EXPECT_GT(ground.g, ground.r + 0.1f) << "the ground is green";
  const char* dir = std::getenv("BRISKTOR_SHOTS");
  Renderer().Shot(std::filesystem::path(dir ? dir : testing::TempDir()) / "yard.png");
}

}  // namespace
