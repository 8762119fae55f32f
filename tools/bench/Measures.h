#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// Each measure plays the real game on a profile of its own and answers its figures as JSON.
namespace bench {

struct Scale {
  bool quick = false;  // a short run that only shows every measure works
  int Frames(int full) const { return quick ? std::max(full / 10, 30) : full; }
};

// The bot plays from an empty profile, quest after quest, for an hour of game time (or to the
// end of the chain, then waits at home): its speed and the process's memory along the way.
nlohmann::json PlayAnHour(const std::filesystem::path& profile, const Scale& scale);
// Everything built to its top level, every warehouse's worker at work, the factories stocked.
void Settle(const std::filesystem::path& profile);
nlohmann::json Settlement(const std::filesystem::path& profile, const std::filesystem::path& content,
                          const Scale& scale);
// The biggest tower's defence and the trial's last wave, each on a fresh profile past the tutorial.
// Both answer a few pictures' draw calls and triangles under "views".
nlohmann::json TowerFight(const std::filesystem::path& profile, const std::filesystem::path& content,
                          const Scale& scale);
nlohmann::json TrialBossWave(const std::filesystem::path& profile, const std::filesystem::path& content,
                             const Scale& scale);

// A copy of the game's content with ten times the island's scattered things; answers the number
// of placements of both.
nlohmann::json MakeDenseContent(const std::filesystem::path& source, const std::filesystem::path& folder);

// The picture at every site: draw calls and triangles.
nlohmann::json SiteViews(const std::filesystem::path& profile, const Scale& scale);
// Frames drawn on software GL at the place, at the lowest and highest preset. `pastTutorial`: on
// an empty profile given a player's quest progress past the tutorial, so the fog still stands.
nlohmann::json SoftwareGlFrames(const std::filesystem::path& profile, const nlohmann::json& place,
                                const Scale& scale, bool pastTutorial = false);
// Seconds from making the game to its splash going away, on the real clock, drawing each frame.
nlohmann::json Launch(const std::filesystem::path& profile);

// The Google Benchmark cases linked in, by name.
nlohmann::json MicroBenchmarks();

}  // namespace bench
