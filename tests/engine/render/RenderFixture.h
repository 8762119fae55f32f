#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/EglOffscreenSurface.h"

namespace rendertest {

inline uint32_t Rgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// A flat-shaded box centred on the origin, front faces wound so cross(b - a, c - a) points out.
inline std::shared_ptr<engine::MeshData> Box(engine::Vec3 size, uint32_t color) {
  using engine::Vec3;
  auto mesh = std::make_shared<engine::MeshData>();
  const Vec3 h = size * 0.5f;
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                            {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  for (const auto& [n, u, v] : faces) {
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    for (const auto& [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
      mesh->vertices.push_back({(n + u * a + v * b) * h, n, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  return mesh;
}

// A world drawn into an off-screen buffer; tests skip where no GL can be made.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  void SetUp() override {
    try {
      surface_.emplace(kWidth, kHeight);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << e.what();
    }
    platform::Platform platform;
    platform.surface = &*surface_;
    engine::ContextOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    context_ = std::make_unique<engine::Context>(platform, options);
  }
  void TearDown() override { context_.reset(); }

  engine::World& World() { return context_->GetWorld(); }
  engine::Renderer& Renderer() { return context_->GetRenderer(); }

  engine::Camera& AddCamera(engine::Vec3 position, engine::Vec3 target) {
    engine::Object& o = World().Create("Camera");
    o.SetPosition(position);
    o.LookAt(target);
    return o.Add<engine::Camera>();
  }
  engine::MeshRenderer& AddMesh(const char* name, std::shared_ptr<engine::MeshData> mesh,
                                engine::Vec3 position) {
    engine::Object& o = World().Create(name);
    o.SetPosition(position);
    auto& renderer = o.Add<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    return renderer;
  }
  // A grass plane under a red box, seen from above and in front, under the default sun.
  void BuildYard() {
    AddMesh("Ground", Box({24, 0.2f, 24}, Rgba(124, 207, 74)), {0, -0.1f, 0});
    box_ = &AddMesh("Box", Box({1.4f, 1.4f, 1.4f}, Rgba(220, 70, 60)), {0, 0.7f, 0});
    camera_ = &AddCamera({0, 6, -9}, {0, 0.5f, 0});
  }
  // Draws a frame and returns the colour of the pixel where `world` lands.
  engine::Vec3 ColorAt(engine::Vec3 world) {
    const engine::Vec3 p = camera_->WorldToScreenPoint(world);
    return PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // x, y from the bottom left, of the last picture; 0 to 1 per channel.
  engine::Vec3 PixelAt(int x, int y) {
    if (pixels_.empty()) pixels_ = Renderer().ReadPixels(width_, height_);
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    return engine::Vec3(pixels_[i], pixels_[i + 1], pixels_[i + 2]) / 255.f;
  }
  void Draw() {
    context_->Frame(1 / 60.f);
    Renderer().Render();
    pixels_.clear();
  }

  std::optional<platform::EglOffscreenSurface> surface_;
  std::unique_ptr<engine::Context> context_;
  engine::MeshRenderer* box_ = nullptr;
  engine::Camera* camera_ = nullptr;
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rendertest
