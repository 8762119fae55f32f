// brisktor-bench: plays the real game headless and prints every performance figure as one JSON
// object. See docs/performance.md.
#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Measure.h"
#include "Measures.h"
#include "Session.h"
#include "SideBySide.h"

namespace fs = std::filesystem;

namespace {

// A measure's figures, with its wall-clock cost told on stderr as it goes.
nlohmann::json Step(const char* name, const std::function<nlohmann::json()>& measure) {
  std::fprintf(stderr, "brisktor-bench: %s...\n", name);
  const bench::Stopwatch watch;
  nlohmann::json figures = measure();
  std::fprintf(stderr, "brisktor-bench: %s took %.1f s\n", name, watch.Seconds());
  return figures;
}

void CopyProfile(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// The view of the most draw calls and the one of the most triangles among them.
nlohmann::json Worst(const nlohmann::json& views) {
  const auto most = [&](const char* figure) {
    nlohmann::json worst = views.front();
    for (const nlohmann::json& view : views)
      if (view[figure].get<int64_t>() > worst[figure].get<int64_t>()) worst = view;
    return worst;
  };
  return {{"draw_calls", most("draw_calls")}, {"triangles", most("triangles")}};
}

}  // namespace

int main(int argc, char** argv) {
  // As the game does: freed memory stays in the process.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  bool quick = false;
  fs::path work = fs::temp_directory_path() / ("brisktor-bench-" + std::to_string(::getpid()));
  bool keep = false;
  std::vector<std::string> only;
  const std::vector<std::string> measures{"bot", "simulation", "views", "software_gl", "launch", "micro"};
  CLI::App cli{"Plays Brisktor headless and prints its performance figures as JSON."};
  cli.add_flag("--quick", quick, "a short run of every measure, only to show it works");
  cli.add_option("--work", work, "folder for the profiles and content it makes");
  cli.add_flag("--keep", keep, "keep that folder");
  cli.add_option("--only", only,
                 "run only these measures; the settled profile a kept --work folder holds is reused")
      ->check(CLI::IsMember(measures));
  CLI11_PARSE(cli, argc, argv);
  const auto runs = [&](const char* measure) {
    return only.empty() || std::find(only.begin(), only.end(), measure) != only.end();
  };
  const bench::Scale scale{quick};
  try {
    const fs::path played = work / "played", settled = work / "settled", dense = work / "content-dense";
    // The measures after the bot's hour play the settled profile it leaves; a kept one will do.
    const bool reuse = !runs("bot") && fs::exists(settled);
    if (!reuse) fs::remove_all(work);
    fs::create_directories(work);
    nlohmann::json out;
    if (!reuse) {
      // A first launch renders the sounds once for this build of the program; later ones read them.
      Step("a first launch, headless", [&] {
        bench::Session(work / "first").Do("wait 3");
        return nlohmann::json();
      });
      const double firstLaunchPeak = bench::PeakResidentMb();
      bench::ResetPeakResident();
      // Then, before anything is drawn: the bot's hour, which leaves the profile of a long game.
      out["bot"] = Step("an hour of the bot's play", [&] { return bench::PlayAnHour(played, scale); });
      out["memory"] = out["bot"]["memory"];
      out["bot"].erase("memory");
      out["memory"]["peak_mb_without_drawing"] = bench::Round(bench::PeakResidentMb(), 1);
      out["memory"]["peak_mb_first_launch_of_a_build"] = bench::Round(firstLaunchPeak, 1);

      CopyProfile(played, settled);
      Step("settling", [&] {
        bench::Settle(settled);
        return nlohmann::json();
      });
    }
    const auto onCopy = [&](const char* name, const fs::path& from) {
      const fs::path copy = work / name;
      if (from.empty())
        fs::remove_all(copy);
      else
        CopyProfile(from, copy);
      return copy;
    };
    if (runs("simulation")) {
      const fs::path source = fs::path(BRISKTOR_SOURCE_DIR) / "content";
      nlohmann::json& simulation = out["simulation"];
      nlohmann::json& denser = out["ten_times_placements"];
      denser = Step("the dense content", [&] { return bench::MakeDenseContent(source, dense); });
      using Measure = std::function<nlohmann::json(const fs::path& profile, const fs::path& content)>;
      const auto sideBySide = [&](const char* what, const char* name, const fs::path& from,
                                  const Measure& measure) {
        Step(name, [&] {
          const std::string copy = std::string(what) + "-";
          const bench::SideBySide both = bench::PlaySideBySide(
              quick ? 1 : 3, [&] { return measure(onCopy((copy + "normal").c_str(), from), {}); },
              [&] { return measure(onCopy((copy + "dense").c_str(), from), dense); });
          simulation[what] = both.normal;
          denser[what] = both.dense;
          denser["cost_ratio"][what] = both.ratio;
          return nlohmann::json();
        });
      };
      sideBySide("settlement", "the settlement, on either island", settled,
                 [&](const fs::path& profile, const fs::path& content) {
                   return bench::Settlement(profile, content, scale);
                 });
      sideBySide("tower_fight", "the tower's defence, on either island", {},
                 [&](const fs::path& profile, const fs::path& content) {
                   return bench::TowerFight(profile, content, scale);
                 });
      sideBySide("trial_boss_wave", "the trial's last wave, on either island", {},
                 [&](const fs::path& profile, const fs::path& content) {
                   return bench::TrialBossWave(profile, content, scale);
                 });
    }

    // Software GL is measured where the views found the most triangles.
    if (runs("views") || runs("software_gl")) {
      nlohmann::json views =
          Step("every site's view", [&] { return bench::SiteViews(onCopy("views", settled), scale); });
      if (out.contains("simulation"))
        for (const char* fight : {"tower_fight", "trial_boss_wave"})
          for (nlohmann::json view : out["simulation"][fight]["views"]) {
            view["site"] = fight;
            views.push_back(view);
          }
      out["worst_view"] = Worst(views);
      out["views"] = views;
    }

    if (runs("software_gl")) {
      const nlohmann::json worst = out["worst_view"]["triangles"];
      nlohmann::json& gl = out["software_gl"];
      gl["settlement"] = Step("software GL at home", [&] {
        return bench::SoftwareGlFrames(onCopy("gl", settled), {0, 0, -8}, scale);
      });
      if (worst.contains("at"))
        gl["worst_view"] = Step("software GL in the worst view", [&] {
          nlohmann::json frames = bench::SoftwareGlFrames(onCopy("gl", settled), worst["at"], scale);
          frames["site"] = worst["site"];
          return frames;
        });
      // The fog's thickest view: an open camp of the far north-east seen through it, before any
      // of it is cleared (a settled profile has cleared the fog by then).
      gl["fog"] = Step("software GL in the fog", [&] {
        nlohmann::json frames = bench::SoftwareGlFrames(onCopy("gl-fog", {}), {125.4, 8, 157}, scale, true);
        frames["site"] = "OpenCamp_1_9";
        return frames;
      });
    }

    if (runs("launch")) {
      out["launch"]["first"] =
          Step("a first launch", [&] { return bench::Launch(onCopy("launch-first", {})); });
      out["launch"]["returning"] =
          Step("a returning launch", [&] { return bench::Launch(onCopy("launch", settled)); });
    }
    if (!quick && runs("micro"))
      out["micro"] = Step("the micro benchmarks", [] { return bench::MicroBenchmarks(); });
    std::cout << out.dump(1) << std::endl;
    if (!keep) fs::remove_all(work);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brisktor-bench: %s\n", e.what());
    return 1;
  }
}
