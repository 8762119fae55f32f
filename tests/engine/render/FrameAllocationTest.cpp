// Counts the program's heap allocations while a frame is drawn: a steady frame makes none.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "RenderFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/ParticleSystem.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

// AddressSanitizer owns operator new in its builds; counting needs our own.
#ifndef __SANITIZE_ADDRESS__
#define BRISKTOR_COUNTS_ALLOCATIONS 1
// The replacement below takes from malloc, so freeing with free is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace {

class FrameAllocations : public rendertest::RenderFixture {};

TEST_F(FrameAllocations, SteadyFramesAllocateNothing) {
#ifndef BRISKTOR_COUNTS_ALLOCATIONS
  GTEST_SKIP() << "allocations are the sanitizer's to count here";
#endif
  BuildYard();
  auto shared = rendertest::Box({0.3f, 0.3f, 0.3f}, rendertest::Rgba(90, 90, 200));
  for (int i = 0; i < 40; ++i)
    AddMesh("Pebble", shared, {static_cast<float>(i % 8) - 4, 0.2f, static_cast<float>(i / 8)});
  box_->outline = true;
  auto& smoke = World().Create("Smoke").Add<engine::ParticleSystem>();
  smoke.rateOverTime = 30;
  engine::DrawList2D ui;
  ui.vertices = {{{0, 0}, {0, 0}, ~0u}, {{50, 0}, {1, 0}, ~0u}, {{50, 50}, {1, 1}, ~0u}};
  ui.indices = {0, 1, 2};
  ui.layers.resize(1);
  ui.layers[0].batches.push_back({nullptr, false, {}, 0, 3});
  for (engine::Quality quality : {engine::Quality::Low, engine::Quality::High}) {
    Renderer().SetQuality(quality);
    for (int i = 0; i < 3; ++i) Renderer().Render(&ui);
    allocations = 0;
    counting = true;
    Renderer().Render(&ui);
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "quality " << static_cast<int>(quality);
  }
}

}  // namespace
