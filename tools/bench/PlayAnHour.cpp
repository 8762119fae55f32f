#include "Measures.h"
#include "Session.h"
#include "drive/Driver.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"

namespace bench {

namespace {

constexpr double kHour = 3600;
// Memory grows while the first regions stream in; growth counts from here on.
constexpr double kSettledIn = 600;

// The resident memory, the live heap and what malloc holds, at most every five minutes of game
// time.
void Sample(nlohmann::json& samples, double now) {
  if (!samples.empty() && now < samples.back()[0].get<double>() + 300) return;
  samples.push_back({Round(now, 0), Round(ResidentMb(), 1), Round(LiveHeapMb(), 1), Round(HeldHeapMb(), 1)});
}

}  // namespace

nlohmann::json PlayAnHour(const std::filesystem::path& profile, const Scale& scale) {
  const double hour = scale.quick ? 300 : kHour;
  Session session(profile);
  FrameTimes frames;
  // Sixty frames a game second, and a few more: the bot's waits and taps run frames too.
  frames.Reserve(static_cast<size_t>((hour + kSettledIn) * 65));
  session.Time(&frames);
  double playedGame = 0, playedReal = 0, baseline = 0, baselineAt = 0, baselineHeap = 0;
  nlohmann::json samples = nlohmann::json::array();
  nlohmann::json quests = nlohmann::json::array();
  std::string stuck;
  double now = 0;
  session.Do("wait 2");
  const QuestsManager& progress = GameCenter::Instance()->GetQuestsManager();
  for (const auto& [id, row] : SOCenter::Instance().QuestSoCenter().QuestMetaModels) {
    now = session.Do("state")["time"].get<double>();
    if (baseline == 0 && now >= std::min(kSettledIn, hour / 2)) {
      baseline = ResidentMb();
      baselineHeap = LiveHeapMb();
      baselineAt = now;
    }
    Sample(samples, now);
    if (now >= hour) break;
    if (progress.QuestIDFinished(id)) continue;
    const Stopwatch watch;
    const nlohmann::json answer = session.Driver().Execute("play " + id);
    playedReal += watch.Seconds();
    for (const nlohmann::json& quest : answer["quests"]) {
      quests.push_back(quest);
      playedGame += quest["seconds"].get<double>();
    }
    if (!answer.value("ok", false)) {
      stuck = answer.value("error", "");
      break;
    }
  }
  now = session.Do("state")["time"].get<double>();
  // Past the chain's end the settlement works on while the hero waits at home.
  const double idle = std::max(0.0, hour - now);
  for (double waited = 0; waited < idle; waited += 60) {
    session.Do("wait 60");
    Sample(samples, now + waited + 60);
  }
  if (baseline == 0) {
    baseline = ResidentMb();
    baselineHeap = LiveHeapMb();
  }
  const double end = ResidentMb(), endHeap = LiveHeapMb();
  nlohmann::json report{
      {"game_seconds", Round(playedGame, 1)},
      {"real_seconds", Round(playedReal, 1)},
      {"game_seconds_per_real_second", Round(playedReal > 0 ? playedGame / playedReal : 0, 1)},
      {"quests", quests.size()},
      {"frames", frames.Report()},
      {"memory",
       {{"resident_mb_at", {Round(baselineAt, 0), Round(baseline, 1)}},
        {"resident_mb_after_an_hour", Round(end, 1)},
        {"growth_percent", Round((end - baseline) / baseline * 100, 1)},
        {"live_heap_mb_at", {Round(baselineAt, 0), Round(baselineHeap, 1)}},
        {"live_heap_mb_after_an_hour", Round(endHeap, 1)},
        {"idle_game_seconds", Round(idle, 0)},
        {"samples", samples}}}};
  if (!stuck.empty()) report["stuck"] = stuck;
  return report;
}

}  // namespace bench
