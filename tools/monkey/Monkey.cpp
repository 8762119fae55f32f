/*
 * Plays the game through drive::Driver with commands drawn from a seeded generator and stops at
 * the first failure. Run lays out the profile, launches, lets Prepare bring the save to the chosen
 * start, then feeds NextCommand into Step until the game time is used up. Step executes the line,
 * checks the answer and the log, and relaunches once the driver has finished. Fail clears
 * outcome_.clean, which is what ends the loop. Launch must come before anything that uses driver_,
 * and one extra random draw shifts the commands after it.
 */
#include "Monkey.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

#include <fmt/format.h>

#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace monkey {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Written before each step, so a crash or a sanitizer report can name it.
char currentStep[1024] = "before the first step";
int64_t currentStepNumber = 0;

// Advances the state by an odd constant, so it visits all 2^64 values before repeating and a seed
// of zero works like any other.
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The main quests in table order, and the table's version.
std::pair<std::vector<std::string>, std::string> QuestTable(const fs::path& contentDir) {
  std::ifstream file(contentDir / "tables" / "QuestSOCenter.json");
  // Ordered, because plain json sorts its keys as text: "10" would come before "2" and the first
  // `count` ids would not be the start of the chain.
  const nlohmann::ordered_json table = nlohmann::ordered_json::parse(file);
  std::vector<std::string> ids;
  for (const auto& [id, row] : table.at("QuestMetaModels").items()) ids.push_back(id);
  return {ids, table.at("Version").get<std::string>()};
}

// With 50 quests, 8 gives 8, 0.5 gives 25 and -3 gives 47. Exactly 1 is a count, not the whole
// table. The clamp keeps -3 on a table of two from going below zero before the unsigned cast.
size_t FinishedCount(double finished, size_t total) {
  double count = finished;
  if (finished < 0) count = static_cast<double>(total) + finished;
  if (finished > 0 && finished < 1) count = std::floor(static_cast<double>(total) * finished);
  return static_cast<size_t>(std::clamp(count, 0.0, static_cast<double>(total)));
}

}  // namespace

// What the monkey does, and how often out of a thousand steps.
enum class Act { TapWidget, TapPixel, Stick, Drag, Lean, Wait, Background, Clock, Quit, Kill, Shot, State };

namespace {

// The weights add up to 1000, the range NextCommand rolls in; raise one and another has to drop.
// Listing an act here also puts it among the first acts.
constexpr std::pair<Act, int> kActs[] = {{Act::TapWidget, 300}, {Act::TapPixel, 120}, {Act::Stick, 220},
                                         {Act::Drag, 60},       {Act::Lean, 40},      {Act::Wait, 135},
                                         {Act::Background, 50}, {Act::Clock, 30},     {Act::Quit, 15},
                                         {Act::Kill, 5},        {Act::Shot, 5},       {Act::State, 20}};

}  // namespace

const std::vector<Start>& Starts() {
  static const std::vector<Start> starts{
      {"fresh", 0}, {"prologue", 4}, {"home", 8}, {"mid", 0.5}, {"late", -3}};
  return starts;
}

std::optional<Start> FindStart(const std::string& name) {
  for (const Start& start : Starts())
    if (start.name == name) return start;
  return std::nullopt;
}

// Reads file-level storage, so it needs no Monkey object; the buffer is shared by all of them in
// the process.
const char* Monkey::CurrentStep() {
  return currentStep;
}

int64_t Monkey::CurrentStepNumber() {
  return currentStepNumber;
}

// options_ is declared before state_, so the seed is read from the member already filled, not from
// the moved-from argument.
Monkey::Monkey(Options options) : options_(std::move(options)), state_(options_.launch.seed) {
  // The first steps do each act once, in an order of the seed's, so even a short run covers all.
  for (const auto& [act, weight] : kActs)
    firstActs_.insert(firstActs_.begin() + Below(static_cast<int64_t>(firstActs_.size()) + 1), act);
}

// Defined here because the header only declares drive::Driver, and unique_ptr needs the whole type
// to delete it.
Monkey::~Monkey() = default;

// The top 53 bits, as many as a double holds exactly, scaled to a fraction from 0 up to but not
// including 1.
double Monkey::Uniform(double low, double high) {
  return low + (high - low) * static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
}

// `count` must be above zero, or the remainder divides by zero.
int64_t Monkey::Below(int64_t count) {
  return static_cast<int64_t>(SplitMix(state_) % static_cast<uint64_t>(count));
}

void Monkey::Launch() {
  driver_.reset();  // the earlier copy lets go of the profile first
  app::LaunchOptions launch = options_.launch;
  // The first launch gets the seed itself, the next one seed + 1, and so on; options_ keeps the
  // original.
  launch.seed += seedStep_++;
  driver_ = std::make_unique<drive::Driver>(launch);
  ++outcome_.launches;
  // The count is an index into the log of the current driver, so it starts over with a new one.
  errorsSeen_ = 0;
}

void Monkey::Fail(const std::string& what) {
  outcome_.clean = false;
  outcome_.failure = fmt::format("{}: {}", currentStep, what);
}

bool Monkey::CheckErrors() {
  const std::vector<std::string>& errors = driver_->GetGame().Ctx().GetLog().Errors();
  if (errors.size() <= errorsSeen_) return true;
  std::string logged;
  for (size_t i = errorsSeen_; i < errors.size(); ++i) logged += (logged.empty() ? "" : "; ") + errors[i];
  errorsSeen_ = errors.size();
  Fail("logged " + logged);
  return false;
}

bool Monkey::Step(const std::string& line) {
  // Cut to fit the fixed buffer when the line is long, as a stored quest list can be;
  // outcome_.commands keeps it whole.
  std::snprintf(currentStep, sizeof currentStep, "seed %llu, start %s, step %lld (%s)",
                static_cast<unsigned long long>(options_.launch.seed), options_.start.name.c_str(),
                static_cast<long long>(outcome_.steps), line.c_str());
  currentStepNumber = outcome_.steps;
  // Recorded before it runs, so a failing line is the last in the list.
  outcome_.commands.push_back(line);
  if (options_.verbose) fmt::print("{:>6} {}\n", outcome_.steps, line);
  const json answer = driver_->Execute(line);
  if (!answer.value("ok", false)) {
    Fail(answer.value("error", answer.dump()));
    return false;
  }
  // Comes before the relaunch, which destroys the driver whose log is read here.
  if (!CheckErrors()) return false;
  if (driver_->Finished() && relaunch_) {
    // Quit or killed, by the monkey or by the game's own quit button: start it again.
    secondsBefore_ += driver_->Seconds();
    // The old driver's seconds are added first, since Launch destroys it.
    Launch();
  }
  return true;
}

// A save along the chain: the bot plays there by touch, then the game quits, so the run starts
// from what was stored; or only the quest progress is stored, as a quick stand-in.
void Monkey::Prepare(const fs::path& saved) {
  if (options_.start.finished == 0) return;
  const auto [ids, version] = QuestTable(driver_->GetGame().Ctx().GetAssets().ContentDir());
  const size_t count = FinishedCount(options_.start.finished, ids.size());
  if (count == 0) return;
  if (!options_.botSave) {
    std::string list = "[";
    for (size_t i = 0; i < count; ++i) list += (i ? ",\"" : "\"") + ids[i] + "\"";
    list += "]";
    for (const std::string& line :
         {"pref QK.VW.QM.SFQI " + list, "pref QK.VW.QM.SRFQI " + list,
          fmt::format("pref QK.VW.QM.SFQIN {}", count), "pref QK.VW.QM.SQV " + version})
      if (!Step(line)) return;
    return;
  }
  // Keeps Step from relaunching after the quit, so no game is running while the profile is copied.
  relaunch_ = false;
  if (!Step("play " + ids[count - 1]) || !Step("quit")) return;
  relaunch_ = true;
  driver_.reset();
  if (!saved.empty()) {
    fs::create_directories(saved.parent_path());
    fs::copy(options_.launch.profileDir, saved, fs::copy_options::recursive);
  }
  // The touches begin on a new launch, as they do from a kept save, so both take the same steps.
  seedStep_ = 0;
  // Nothing above draws from state_, so the touches start from the same point of the generator as
  // with a reused save.
  Launch();
}

std::string Monkey::TapWidget() {
  // Goes straight to the driver, not through Step, so the query is neither recorded nor counted.
  const json widgets = driver_->Execute("ui")["widgets"];
  std::vector<const json*> tappable;
  for (const json& widget : widgets) {
    const json& rect = widget["rect"];
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    if (widget.value("tappable", false) && x >= 0 && y >= 0 && x < options_.launch.width &&
        y < options_.launch.height)
      tappable.push_back(&widget);
  }
  // With no tappable widget centred on the screen, any pixel will do. Otherwise the centre is
  // tapped: a rect of 100, 40, 60, 20 gives "tap 130 50".
  if (tappable.empty())
    return fmt::format("tap {:.0f} {:.0f}", Uniform(0, options_.launch.width),
                       Uniform(0, options_.launch.height));
  const json& rect = (*tappable[static_cast<size_t>(Below(static_cast<int64_t>(tappable.size())))])["rect"];
  return fmt::format("tap {:.0f} {:.0f}", rect[0].get<double>() + rect[2].get<double>() / 2,
                     rect[1].get<double>() + rect[3].get<double>() / 2);
}

std::string Monkey::NextCommand() {
  Act act = Act::State;
  if (!firstActs_.empty()) {
    act = firstActs_.back();
    firstActs_.pop_back();
  } else {
    // Takes off each weight until the roll turns negative: 450 leaves 150, then 30, then -190 at
    // the third entry, Stick.
    int64_t roll = Below(1000);
    for (const auto& [kind, weight] : kActs)
      if ((roll -= weight) < 0) {
        act = kind;
        break;
      }
  }
  const double w = options_.launch.width, h = options_.launch.height;
  // A device clock jump: mostly ahead by seconds to a day, sometimes weeks, sometimes back.
  const auto jump = [this] {
    // Seven in ten go ahead by 1 second to 30 hours, one in ten by 3 to 40 days, two in ten back
    // by a minute to 3 days. The exponent of a uniform draw makes short jumps as likely as long
    // ones, scale for scale.
    const double roll = Uniform(0, 1);
    if (roll < 0.7) return std::exp(Uniform(0, std::log(30.0 * 3600)));
    if (roll < 0.8) return Uniform(3, 40) * 86400;
    return -std::exp(Uniform(std::log(60.0), std::log(3.0 * 86400)));
  };
  switch (act) {
    case Act::TapWidget:
      return TapWidget();
    case Act::TapPixel:
      return fmt::format("tap {:.0f} {:.0f}", Uniform(0, w), Uniform(0, h));
    case Act::Stick: {
      const double angle = Uniform(0, 2 * std::numbers::pi);
      return fmt::format("stick {:.3f} {:.3f} {:.2f}", std::cos(angle), std::sin(angle), Uniform(0.2, 4));
    }
    case Act::Drag:
      return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", Uniform(0, w), Uniform(0, h),
                         Uniform(0, w), Uniform(0, h), Uniform(0.05, 1.5));
    case Act::Lean:  // a long lean of the joystick that wanders
      return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", Uniform(0.2, 0.8) * w,
                         Uniform(0.5, 0.9) * h, Uniform(0, w), Uniform(0.3, 1) * h, Uniform(1, 4));
    case Act::Wait:
      // Half of the waits fall below about 3.2, the geometric middle of 0.5 and 20.
      return fmt::format("wait {:.2f}", std::exp(Uniform(std::log(0.5), std::log(20.0))));
    case Act::Background:
      return fmt::format("background {:.0f}", jump());
    case Act::Clock:
      return fmt::format("clock {:.0f}", jump());
    case Act::Quit:
      return "quit";
    case Act::Kill:
      return "kill";
    case Act::Shot:
      return "shot " + (options_.launch.profileDir / "monkey.png").string();
    case Act::State:
      break;
  }
  return "state";
}

Outcome Monkey::Run() {
  fs::remove_all(options_.launch.profileDir);
  const fs::path saved = options_.savesDir.empty() ? fs::path() : options_.savesDir / options_.start.name;
  // Kept saves are found by the start's name alone, so one made under another seed is reused too.
  const bool reuse = options_.botSave && !saved.empty() && fs::exists(saved);
  fs::create_directories(options_.launch.profileDir);
  if (reuse) fs::copy(saved, options_.launch.profileDir, fs::copy_options::recursive);
  Launch();
  if (!reuse) Prepare(saved);
  const auto played = [this] { return secondsBefore_ + driver_->Seconds(); };
  // Leaves the time spent in Prepare out of the run's game seconds.
  const double from = outcome_.clean ? played() : 0;
  // Runs past gameSeconds if some first acts are still due, but lastStep cuts even those short.
  while (outcome_.clean && (played() - from < options_.gameSeconds || !firstActs_.empty()) &&
         (options_.lastStep < 0 || outcome_.steps < options_.lastStep)) {
    ++outcome_.steps;
    Step(NextCommand());
  }
  outcome_.gameSeconds = played() - from;
  if (outcome_.clean) {
    // The closing quit is a step of its own, so its answer and log are checked too; with lastStep
    // 5 it is step 6.
    relaunch_ = false;
    ++outcome_.steps;
    Step("quit");
  }
  driver_.reset();
  return outcome_;
}

}  // namespace monkey
