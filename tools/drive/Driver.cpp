/*
 * Turns command lines into touches, clock moves and frames of a running game, and answers each in
 * JSON. Execute reads the verb and Dispatch picks its handler. Frames are played through
 * RunFrames, which moves the device clock ahead of each one and notices when the game asks to
 * quit. From then on finished_ shuts out every verb but relaunch, which tears the game down and
 * builds a new one through Launch. The clock, the frame count and the earlier errors are kept
 * across launches.
 */
#include "Driver.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

#include "LazyOffscreenSurface.h"
#include "StateReport.h"
#include "app/DesktopDevice.h"
#include "app/Game.h"
#include "app/Profile.h"
#include "bot/Bot.h"
#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "platform/ManualClock.h"
#include "platform/Paths.h"
#include "platform/SqlitePreferenceStore.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"

namespace drive {

using nlohmann::json;

namespace {

// 2026-01-01 00:00 UTC: every run starts its device clock here, so runs repeat.
constexpr int64_t kStartMillis = 1'767'225'600'000;
constexpr double kFrame = 1.0 / 60.0;

json Ok() {
  return json{{"ok", true}};
}

// Thrown for a command that can't be carried out; Execute turns its message into the "error" of
// the answer.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes the next blank-separated word as a T, or throws with `what` naming the missing argument.
// Each call uses up its word, so calls must follow the order of the command line.
template <class T>
T Read(std::istringstream& args, const char* what) {
  T value{};
  if (!(args >> value)) throw CommandError(std::string("expected ") + what);
  return value;
}

// Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives none.
int64_t FramesFor(double seconds) {
  // Written as a negated >= so that a NaN, which fails every comparison, is refused too.
  if (!(seconds >= 0)) throw CommandError("seconds must not be negative");
  return static_cast<int64_t>(std::llround(seconds * 60.0));
}

}  // namespace

// The clock must exist before Launch, which hands its bare pointer to the device.
Driver::Driver(app::LaunchOptions options) : options_(std::move(options)) {
  startMillis_ = kStartMillis;
  clock_ = std::make_unique<platform::ManualClock>(startMillis_);
  Launch();
}

// Everything a launch of the app makes afresh; only the device clock outlives it.
void Driver::Launch() {
  const platform::Paths paths = platform::Paths::Resolve(
      options_.profileDir.empty() ? std::nullopt : std::optional(options_.profileDir),
      options_.settingsFile.empty() ? std::nullopt : std::optional(options_.settingsFile));
  OperatorSettings settings = OperatorSettings::Load(paths.settingsFile);
  // preferences_ points into the profile, so it must be set anew with each profile and never
  // outlive it.
  profile_ = std::make_unique<app::Profile>(paths, settings.storageKey);
  preferences_ = &profile_->Preferences();
  surface_ = std::make_unique<LazyOffscreenSurface>(options_.width, options_.height);

  // The device takes bare pointers to objects this class owns, so they are made before the game
  // and must stay until it is gone.
  platform::Platform device;
  device.clock = clock_.get();
  device.preferences = preferences_;
  device.surface = surface_.get();
  device.storageKey = profile_->StorageKey();
  platform::DeviceFacts facts = platform::DeviceFacts::Read({options_.width, options_.height});
  settings.ApplyTo(facts);
  // Applied after the settings file, so a launch option has the last word on a fact that both set.
  options_.ApplyTo(facts);
  desktop_ = std::make_unique<app::DesktopDevice>(paths, std::move(facts));
  desktop_->Fill(device);
  engine::ContextOptions engineOptions;
  engineOptions.contentDir = options_.contentDir;
  engineOptions.seed = options_.seed;
  engineOptions.screenWidth = options_.width;
  engineOptions.screenHeight = options_.height;
  engineOptions.audio = false;
  game_ = std::make_unique<app::Game>(device, engineOptions, std::move(settings));
  // Opens Execute to all verbs again after a relaunch.
  finished_ = false;
}

// As a player closes the app and opens it again: the game quits (unless it has ended already), and a
// new one starts on the same profile, its device clock running on. What the last one logged is kept.
void Driver::Relaunch() {
  // A game ended by quit, or at its own request, has had its Quit already; one ended by kill must
  // go without.
  if (!finished_) game_->Quit();
  const std::vector<std::string>& errors = game_->Ctx().GetLog().Errors();
  // Copied while the game lives, since the list belongs to its log.
  earlierErrors_.insert(earlierErrors_.end(), errors.begin(), errors.end());
  // Users go before what they use: the game holds pointers to the rest. Emptying profile_ here
  // also closes the old profile before Launch makes the next one; a plain assignment would build
  // the new one while the old was still open.
  game_.reset();
  desktop_.reset();
  surface_.reset();
  preferences_ = nullptr;
  profile_.reset();
  Launch();
}

// Defined here because the header only declares the held types, and unique_ptr needs them complete
// to delete them. Members go in reverse order of declaration, so the game goes before the clock,
// profile and surface it uses.
Driver::~Driver() = default;

// The device clock: the start, plus time spent in the background, plus the frames played.
void Driver::SyncDeviceClock() {
  // Worked out from the whole frame count each time, so rounding never builds up: 1 frame gives 17
  // ms, 3 give 50 ms and 60 give 1000 ms.
  clock_->Set(startMillis_ +
              static_cast<int64_t>(std::llround(static_cast<double>(frames_) * kFrame * 1000)));
}

// Counts played frames only. Time added by the background and clock commands is not in it, and a
// relaunch does not set it back.
double Driver::Seconds() const {
  return static_cast<double>(frames_) * kFrame;
}

// May return before all frames are played: when the game asks to quit during a frame, it is quit
// right after that frame.
void Driver::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    ++frames_;
    // Moved before the frame, so the game reads the device time at which this frame ends.
    SyncDeviceClock();
    // Real time, measured only for the frame timer; the step passed to the game is fixed, however
    // long a frame takes.
    const auto start = std::chrono::steady_clock::now();
    game_->Frame(static_cast<float>(kFrame));
    if (frameTimer_)
      frameTimer_(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (game_->Ctx().QuitRequested()) {
      game_->Quit();
      finished_ = true;
      return;
    }
  }
}

// Any std::exception, from a handler or from the game below it, becomes an answer with "ok" false,
// so the session goes on after a bad command.
json Driver::Execute(std::string_view line) {
  std::istringstream args{std::string(line)};
  std::string verb;
  args >> verb;
  json answer;
  try {
    if (finished_ && verb != "relaunch") throw CommandError("the game has ended");
    answer = Dispatch(verb, args);
    std::string extra;
    // Checked after the handler, since only then is it known which words were its own.
    if (args >> extra) throw CommandError("unexpected \"" + extra + "\"");
  } catch (const std::exception& e) {
    answer = json{{"ok", false}, {"error", e.what()}};
  }
  // An answer without "ok" counts as failed. The flag is never cleared, so one failure decides the
  // exit code of the whole run.
  if (!answer.value("ok", false)) anyFailed_ = true;
  return answer;
}

json Driver::Dispatch(const std::string& verb, std::istringstream& args) {
  if (verb == "wait") return Wait(args);
  if (verb == "stick") return Stick(args);
  if (verb == "tap") return Tap(args);
  if (verb == "drag") return Drag(args);
  if (verb == "state") {
    json state = StateReport(*game_);
    // The report holds the errors of the current game only; those of earlier launches go in front,
    // oldest first.
    json errors = earlierErrors_;
    for (const json& error : state["errors"]) errors.push_back(error);
    state["errors"] = errors;
    return state;
  }
  if (verb == "ui") return Ui();
  if (verb == "shot") return Shot(args);
  if (verb == "background") return Background(args);
  if (verb == "clock") return Clock(args);
  if (verb == "pref") return Pref(args);
  if (verb == "teleport") return Teleport(args);
  if (verb == "give") return Give(args);
  if (verb == "play") return Play(args);
  if (verb == "quit") {
    game_->Quit();
    finished_ = true;
    return Ok();
  }
  if (verb == "kill") {
    // Ends the game without its Quit, as when the system kills an app. Relaunch sees finished_ and
    // leaves Quit out as well.
    finished_ = true;
    return Ok();
  }
  if (verb == "relaunch") {
    Relaunch();
    return Ok();
  }
  throw CommandError(verb.empty() ? "empty command" : "unknown command \"" + verb + "\"");
}

json Driver::Wait(std::istringstream& args) {
  RunFrames(FramesFor(Read<double>(args, "seconds")));
  return Ok();
}

json Driver::Stick(std::istringstream& args) {
  const float x = Read<float>(args, "x");
  const float y = Read<float>(args, "y");
  HoldStick(x, y, FramesFor(Read<double>(args, "seconds")));
  return Ok();
}

void Driver::HoldStick(float x, float y, int64_t frames) {
  engine::Input& input = game_->Ctx().GetInput();
  // Touch down in open ground above the joystick's resting place, clear of any button (a
  // price board's or a box's out in the world too), then lean the finger.
  const engine::Vec2 screen(static_cast<float>(options_.width), static_cast<float>(options_.height));
  // Used when the interface covers all six spots tried below; otherwise the first uncovered one
  // wins.
  engine::Vec2 down = screen * engine::Vec2(0.5f, 0.3f);
  for (const engine::Vec2 share :
       {engine::Vec2(0.5f, 0.3f), engine::Vec2(0.3f, 0.3f), engine::Vec2(0.7f, 0.3f),
        engine::Vec2(0.5f, 0.2f), engine::Vec2(0.3f, 0.2f), engine::Vec2(0.7f, 0.2f)})
    if (!game_->Ctx().GetUi().RaycastTopmost(screen * share)) {
      down = screen * share;
      break;
    }
  // Only the direction of x and y counts, as the finger always leans 15% of the screen's width: on
  // a width of 1000, (3, 4) moves it by (90, 120).
  const engine::Vec2 lean = engine::SafeNormalize(engine::Vec2(x, y)) * (options_.width * 0.15f);
  input.Queue({engine::PointerEvent::Kind::Down, 0, down});
  RunFrames(1);
  input.Queue({engine::PointerEvent::Kind::Move, 0, down + lean});
  // The touch-down frame counts towards the hold and the lifting frame comes on top: 60 frames
  // asked play 1 + 59 + 1 = 61. The max keeps a hold of 0 frames from going negative.
  RunFrames(std::max<int64_t>(frames - 1, 0));
  input.Queue({engine::PointerEvent::Kind::Up, 0, down + lean});
  RunFrames(1);
}

// Takes touch coordinates, with y upward. A frame runs between down and up, so the game meets them
// in separate frames.
void Driver::TapAt(float x, float y) {
  engine::Input& input = game_->Ctx().GetInput();
  input.Queue({engine::PointerEvent::Kind::Down, 0, {x, y}});
  RunFrames(1);
  input.Queue({engine::PointerEvent::Kind::Up, 0, {x, y}});
  RunFrames(1);
}

namespace {

// "Name", or "Parent/Name": a widget of that name below an object named Parent (at any depth).
bool WidgetNamed(const engine::Object* object, std::string_view path) {
  // Compares the last part first, then works up. For "A/B/C" the object must be named C; the
  // nearest B above it is then tested against "A/B", which asks for an A above that B.
  const size_t slash = path.rfind('/');
  if (!object || object->Name() != path.substr(slash == std::string_view::npos ? 0 : slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  const std::string_view parents = path.substr(0, slash);
  const size_t before = parents.rfind('/');
  const std::string_view parent = parents.substr(before == std::string_view::npos ? 0 : before + 1);
  for (const engine::Object* above = object->Parent(); above; above = above->Parent())
    if (above->Name() == parent) return before == std::string_view::npos || WidgetNamed(above, parents);
  return false;
}

}  // namespace

// The first match in the interface's own order wins, so a name used twice needs its parent in
// front. Widgets that take no tap are passed over.
std::optional<engine::Vec2> Driver::WidgetCentre(std::string_view path) {
  for (const auto& widget : game_->Ctx().GetUi().Widgets())
    if (widget.tappable && WidgetNamed(widget.object, path)) return widget.rect.Center();
  return std::nullopt;
}

json Driver::Tap(std::istringstream& args) {
  std::string first;
  if (!(args >> first)) throw CommandError("expected a widget name or x y");
  float x = 0;
  std::istringstream number(first);
  // A position only if the whole word is a number: "120" is one, while "2nd" leaves letters unread
  // and is looked up as a name.
  if (number >> x && number.eof()) {
    // Pixels as in a shot: origin at the top left.
    const float y = Read<float>(args, "y");
    // Shots count y downward and touches upward: on a height of 720, y 100 becomes 620.
    TapAt(x, static_cast<float>(options_.height) - y);
    return Ok();
  }
  const std::optional<engine::Vec2> centre = WidgetCentre(first);
  if (!centre) throw CommandError("no visible widget named \"" + first + "\" takes a tap");
  TapAt(centre->x, centre->y);
  return Ok();
}

// A finger put down, moved evenly over the frames of `seconds`, and lifted where it ends.
json Driver::Drag(std::istringstream& args) {
  std::string first;
  if (!(args >> first)) throw CommandError("expected a widget name or x y");
  const float height = static_cast<float>(options_.height);
  engine::Vec2 from, to;
  float x = 0;
  std::istringstream number(first);
  if (number >> x && number.eof()) {
    // After a position the next two numbers are the end position; after a widget's name they are
    // an offset from its centre.
    from = {x, height - Read<float>(args, "y")};
    const float toX = Read<float>(args, "x");
    to = {toX, height - Read<float>(args, "y")};
  } else {
    const std::optional<engine::Vec2> centre = WidgetCentre(first);
    if (!centre) throw CommandError("no visible widget named \"" + first + "\" takes a touch");
    from = *centre;
    // Read in a statement of its own, because the arguments of a call may be evaluated in any
    // order and dx stands before dy.
    const float dx = Read<float>(args, "dx");
    // dy is positive downward, as in a shot, so it is subtracted from the upward touch y.
    to = from + engine::Vec2(dx, -Read<float>(args, "dy"));
  }
  // At least one frame, so the division below never has a zero under it.
  const int64_t frames = std::max<int64_t>(FramesFor(Read<double>(args, "seconds")), 1);
  engine::Input& input = game_->Ctx().GetInput();
  input.Queue({engine::PointerEvent::Kind::Down, 0, from});
  RunFrames(1);
  for (int64_t frame = 1; frame <= frames; ++frame) {
    // Runs up to exactly 1, so the last move reaches the end before the finger lifts. With 30
    // frames, the 15th stands halfway.
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    input.Queue({engine::PointerEvent::Kind::Move, 0, from + (to - from) * share});
    RunFrames(1);
  }
  input.Queue({engine::PointerEvent::Kind::Up, 0, to});
  RunFrames(1);
  return Ok();
}

json Driver::Ui() {
  json widgets = json::array();
  // Widget rectangles have y upward, so the top edge is max.y: 700 on a height of 720 is reported
  // as 20. The figures can go straight into tap.
  const float height = static_cast<float>(options_.height);
  for (const auto& widget : game_->Ctx().GetUi().Widgets())
    // Rectangles as in a shot: x, y of the top left corner, width, height.
    widgets.push_back(
        {{"name", widget.name},
         {"text", widget.text},
         {"rect", {widget.rect.min.x, height - widget.rect.max.y, widget.rect.Width(), widget.rect.Height()}},
         {"tappable", widget.tappable}});
  return json{{"ok", true}, {"widgets", widgets}};
}

json Driver::Shot(std::istringstream& args) {
  std::string file;
  if (!(args >> file)) throw CommandError("expected a file name");
  engine::Renderer& renderer = game_->Ctx().GetRenderer();
  // No frame is played for a shot, so neither clock moves and it shows the game as the last
  // command left it.
  renderer.Render(&game_->Ctx().GetUi().BuildDrawList());
  renderer.Shot(file);
  return json{
      {"ok", true}, {"draw_calls", renderer.Stats().drawCalls}, {"triangles", renderer.Stats().triangles}};
}

json Driver::Background(std::istringstream& args) {
  const double seconds = Read<double>(args, "seconds");
  game_->EnterBackground();
  // Added to the start and not to the frames, so the device clock jumps while Seconds stands
  // still. It must happen between the two calls, so the game finds the later time when it comes
  // back.
  startMillis_ += static_cast<int64_t>(std::llround(seconds * 1000));
  SyncDeviceClock();
  game_->EnterForeground();
  // Lets the game act on its return before the answer goes out.
  RunFrames(1);
  return Ok();
}

// The player sets the device's clock while the game runs: forward, or back.
json Driver::Clock(std::istringstream& args) {
  // Unlike background, the game is not told. The value skips FramesFor, so it may be negative:
  // -3600 sets the clock back an hour.
  startMillis_ += static_cast<int64_t>(std::llround(Read<double>(args, "seconds") * 1000));
  SyncDeviceClock();
  RunFrames(1);
  return Ok();
}

// Writes when a value follows the key and reads when none does; a key that isn't there reads as
// null.
json Driver::Pref(std::istringstream& args) {
  const std::string key = Read<std::string>(args, "a key");
  std::string value;
  if (args >> value) {
    std::string rest;
    // The value may hold blanks: >> stops at the first one, and the rest of the line is joined on
    // with its blanks kept.
    std::getline(args, rest);
    value += rest;
    // A whole number is stored as one, as the game stores its counters and indices.
    int number = 0;
    // The number must take up the whole value and fit an int. "12" is stored as a number; "12a",
    // "1.5" and "99999999999" are stored as strings.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size())
      preferences_->SetInt(key, number);
    else
      preferences_->SetString(key, value);
    preferences_->Commit();
    return Ok();
  }
  json answer{{"ok", true}, {"key", key}};
  // A slot of another type reads as the fallback, so two fallbacks tell the slot's type.
  if (!preferences_->Has(key))
    answer["value"] = nullptr;
  else if (preferences_->GetInt(key, 0) == preferences_->GetInt(key, 1))
    answer["value"] = preferences_->GetInt(key);
  else if (preferences_->GetFloat(key, 0) == preferences_->GetFloat(key, 1))
    answer["value"] = preferences_->GetFloat(key);
  else
    answer["value"] = GameHelper::GetPlayerPrefForString(key);
  return answer;
}

json Driver::Teleport(std::istringstream& args) {
  const float x = Read<float>(args, "x");
  const float y = Read<float>(args, "y");
  const float z = Read<float>(args, "z");
  PlayerPresenter* player = CurrentPlayer();
  if (!player) throw CommandError("there is no player yet");
  player->Teleport({x, y, z});
  // One frame, so that a state asked for next shows the game after it has run with the new
  // position.
  RunFrames(1);
  return Ok();
}

json Driver::Give(std::istringstream& args) {
  const std::string name = Read<std::string>(args, "a goods name");
  const int count = Read<int>(args, "a count");
  const std::optional<GoodsType> type = GoodsTypeFromName(name);
  if (!type) throw CommandError("no goods named \"" + name + "\"");
  // Must come before Instance is used, as there may be no GameCenter yet.
  if (!GameCenter::IsNotNull()) throw CommandError("the game has not started yet");
  GameCenter::Instance()->GetPackageManager().AddGoods(*type, count);
  RunFrames(1);
  return Ok();
}

json Driver::Play(std::istringstream& args) {
  const std::string questID = Read<std::string>(args, "a quest id or \"end\"");
  std::string option;
  const bool relaunching = static_cast<bool>(args >> option);
  // The only word allowed after the quest is "relaunch"; without it the bot gets an empty function
  // and so no means to start the game again.
  if (relaunching && option != "relaunch") throw CommandError("unexpected \"" + option + "\"");
  // The bot's hands are the player's: the joystick and taps, through the same commands.
  bot::Bot player({
      [this](float x, float y, double seconds) { HoldStick(x, y, FramesFor(seconds)); },
      [this](const std::string& widget) {
        // Reports a miss where the tap command would throw, so the bot can decide what to do next.
        if (finished_) return false;
        const std::optional<engine::Vec2> centre = WidgetCentre(widget);
        if (centre) TapAt(centre->x, centre->y);
        return centre.has_value();
      },
      [this](double seconds) { RunFrames(FramesFor(seconds)); },
      [this] { return Seconds(); },
      relaunching ? std::function<void()>([this] { Relaunch(); }) : nullptr,
  });
  // Empty when the bot got there, otherwise the reason it stopped.
  const std::optional<std::string> stuck = player.PlayUntil(questID);
  json quests = json::array();
  // The quests are listed even when the bot got stuck. Seconds are rounded to a tenth: 12.34
  // becomes 12.3.
  for (const bot::Bot::QuestLog& entry : player.Log())
    quests.push_back(
        {{"id", entry.id}, {"seconds", std::round(entry.seconds * 10) / 10}, {"deaths", entry.deaths}});
  json answer{{"ok", !stuck}, {"quests", quests}, {"launches", player.Launches()}};
  if (stuck) answer["error"] = *stuck;
  return answer;
}

}  // namespace drive
