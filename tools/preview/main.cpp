// Renders one model, or a scene, to PNGs: from the game's camera and from a close
// three-quarter view. For looking at content without starting the game.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/EglOffscreenSurface.h"

namespace {

using engine::Vec3;

// The game's follow camera: pitch 45 degrees, 60 degrees high, this far from its target.
constexpr Vec3 kGameOffset{0, 13.5f, -13.9f};
constexpr float kFieldOfView = 60;
// Where the player starts in a scene.
constexpr Vec3 kSceneTarget{0, 0, -8};

struct Options {
  std::string model;
  std::string scene;
  std::string out = "preview";
  std::vector<float> target;
  bool ground = true;
  int width = 540;
  int height = 1170;
};

engine::Object& AddModel(engine::World& world, const std::string& key, Vec3 position) {
  engine::Object& object = world.Create(key);
  object.SetPosition(position);
  object.Add<engine::MeshRenderer>().model = key;
  return object;
}

// What to look at: the scene's start, or the middle of the model's bounds.
Vec3 Target(const Options& options, engine::Assets& assets) {
  if (options.target.size() == 3) return {options.target[0], options.target[1], options.target[2]};
  if (!options.scene.empty()) return kSceneTarget;
  Vec3 lo, hi;
  assets.Model(options.model)->Bounds(lo, hi);
  return (lo + hi) / 2.f;
}

// A close view from the front left, far enough back for the whole model.
Vec3 CloseOffset(const Options& options, engine::Assets& assets) {
  float radius = 4;
  if (options.scene.empty()) {
    Vec3 lo, hi;
    assets.Model(options.model)->Bounds(lo, hi);
    radius = glm::length(hi - lo) / 2;
  }
  return glm::normalize(Vec3(-1, 0.75f, -1.3f)) * std::max(3.f, radius * 2.6f);
}

void Shoot(engine::Context& context, engine::Object& eye, Vec3 target, Vec3 offset, const std::string& file) {
  eye.SetPosition(target + offset);
  eye.LookAt(target);
  context.Frame(1 / 60.f);
  engine::Renderer& renderer = context.GetRenderer();
  renderer.Render();
  renderer.Shot(file);
  const engine::FrameStats& stats = renderer.Stats();
  fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
}

int Run(const Options& options) {
  platform::EglOffscreenSurface surface(options.width, options.height);
  platform::Platform platform;
  platform.surface = &surface;
  engine::ContextOptions contextOptions;
  contextOptions.screenWidth = options.width;
  contextOptions.screenHeight = options.height;
  contextOptions.audio = false;
  engine::Context context(platform, contextOptions);
  engine::Assets& assets = context.GetAssets();
  engine::World& world = context.GetWorld();

  if (!options.scene.empty()) {
    assets.LoadScene(options.scene);
  } else {
    AddModel(world, options.model, {0, 0, 0});
    // The island under the model shows whether it stands on the ground.
    if (options.ground && options.model != "island") AddModel(world, "island", {0, 0, 0});
  }
  // The preview's own eye replaces any camera the scene brings.
  for (engine::Camera* other : world.FindAll<engine::Camera>()) other->SetEnabled(false);
  engine::Object& eye = world.Create("PreviewCamera");
  engine::Camera& camera = eye.Add<engine::Camera>();
  camera.fieldOfView = kFieldOfView;
  context.GetRenderer().SetQuality(engine::Quality::High);

  const Vec3 target = Target(options, assets);
  Shoot(context, eye, target, kGameOffset, options.out + "_game.png");
  Shoot(context, eye, target, CloseOffset(options, assets), options.out + "_close.png");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders a model or a scene to PNGs from the game's camera and from close by."};
  Options options;
  auto* model = app.add_option("--model", options.model, "key of content/models");
  app.add_option("--scene", options.scene, "name of content/scenes")->excludes(model);
  app.add_option("--out", options.out, "file prefix: writes PREFIX_game.png and PREFIX_close.png");
  app.add_option("--target", options.target, "the point looked at, x y z")->expected(3);
  app.add_flag("!--no-ground", options.ground, "show a model on its own, without the island");
  app.add_option("--width", options.width, "picture width in pixels");
  app.add_option("--height", options.height, "picture height in pixels");
  CLI11_PARSE(app, argc, argv);
  if (options.model.empty() == options.scene.empty()) {
    std::fputs("give --model KEY or --scene NAME\n", stderr);
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
