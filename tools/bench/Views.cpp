#include <algorithm>
#include <array>

#include "Measure.h"
#include "Measures.h"
#include "Session.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "foundation/quality/QualityManager.h"
#include "world/island/IslandData.h"
#include "world/island/IslandShape.h"

namespace bench {

namespace {

// Where a player coming up to the site stands: a few steps short of it, on ground, else on it.
engine::Vec3 Approach(const IslandShape& shape, const IslandData::Site& site) {
  const float back = std::clamp(site.radius, 2.f, 6.f);
  for (const engine::Vec2 p : {site.position - engine::Vec2(0, back), site.position})
    if (const std::optional<float> ground = shape.GroundHeight(p)) return {p.x, *ground, p.y};
  return {site.position.x, site.y.value_or(0), site.position.y};
}

}  // namespace

nlohmann::json SiteViews(const std::filesystem::path& profile, const Scale& scale) {
  Session session(profile);
  session.Do("wait 3");
  const IslandData data = IslandData::Load(session.Driver().GetGame().Ctx().GetAssets());
  const IslandShape shape(data);
  nlohmann::json views = nlohmann::json::array();
  const size_t count = scale.quick ? std::min<size_t>(3, data.sites.size()) : data.sites.size();
  for (size_t i = 0; i < count; ++i) {
    const IslandData::Site& site = data.sites[i];
    const engine::Vec3 at = Approach(shape, site);
    session.Teleport(at);
    // The camera settles behind the hero and the ground round the site streams in.
    session.Do("wait 2");
    nlohmann::json view = session.Shot();
    view["site"] = site.name;
    view["at"] = {Round(at.x, 1), Round(at.y, 1), Round(at.z, 1)};
    views.push_back(view);
  }
  return views;
}

nlohmann::json SoftwareGlFrames(const std::filesystem::path& profile, const nlohmann::json& place,
                                const Scale& scale, bool pastTutorial) {
  Session session(profile);
  if (pastTutorial) session.PastTutorial();
  session.Do("wait 3");
  session.Teleport({place[0].get<float>(), place[1].get<float>(), place[2].get<float>()});
  session.Do("wait 2");
  engine::Context& context = session.Driver().GetGame().Ctx();
  engine::Renderer& renderer = context.GetRenderer();
  nlohmann::json report = nlohmann::json::object();
  for (const auto& [name, type] : {std::pair{"low", QualityManager::QualityType::ForceLow},
                                   std::pair{"high", QualityManager::QualityType::ForceHigh}}) {
    QualityManager::Instance().SetGraphicsType(type);
    session.Do("wait 0.5");
    // The first pictures of a preset build its shaders and buffers.
    for (int i = 0; i < 10; ++i) renderer.Render(&context.GetUi().BuildDrawList());
    FrameTimes frames;
    for (int i = 0; i < scale.Frames(240); ++i) {
      session.Frames(1);
      const Stopwatch watch;
      renderer.Render(&context.GetUi().BuildDrawList());
      // Reading the picture back waits for software GL to finish drawing it.
      int width = 0, height = 0;
      renderer.ReadPixels(width, height);
      frames.Add(watch.Ms());
    }
    report[name] = frames.Report();
    report[name]["draw_calls"] = renderer.Stats().drawCalls;
    report[name]["triangles"] = renderer.Stats().triangles;
    report[name]["picture"] = {renderer.RenderWidth(), renderer.RenderHeight()};
    // Then where such a frame goes, each pass waited for; their sum is more than a frame.
    renderer.MeasurePasses(true);
    std::array<double, static_cast<size_t>(engine::RenderPass::Count)> passes{};
    const int measured = scale.Frames(60);
    for (int i = 0; i < measured; ++i) {
      session.Frames(1);
      renderer.Render(&context.GetUi().BuildDrawList());
      for (size_t p = 0; p < passes.size(); ++p) passes[p] += renderer.Stats().passMs[p];
    }
    renderer.MeasurePasses(false);
    for (size_t p = 0; p < passes.size(); ++p)
      report[name]["passes_ms"][engine::kRenderPassNames[p]] = Round(passes[p] / std::max(measured, 1));
  }
  return report;
}

}  // namespace bench
