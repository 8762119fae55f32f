/*
 * Starts one game on a given profile and steers it by text commands to the driver, whose JSON
 * answers carry the results. Commands sent through Do throw when they fail, so a measure stops
 * there. The hero's place, weapon and life are reached directly on the game's objects, which needs
 * a hero to exist: Hero throws before that.
 */
#include "Session.h"

#include <stdexcept>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "drive/Driver.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "support/QuestProfile.h"

namespace bench {

Session::Session(const std::filesystem::path& profile, const std::filesystem::path& content, uint64_t seed) {
  app::LaunchOptions options;
  options.profileDir = profile;
  options.contentDir = content;
  options.seed = seed;
  driver_ = std::make_unique<drive::Driver>(options);
  shotFile_ = profile / "bench-shot.png";
}

// A measure may have sent "quit" itself, so only a game still running is quit. The answer goes
// unchecked, since Do would throw out of a destructor.
Session::~Session() {
  if (!driver_->Finished()) driver_->Execute("quit");
}

nlohmann::json Session::Do(const std::string& line) {
  nlohmann::json answer = driver_->Execute(line);
  // An answer without "ok" counts as failed, and one without "error" is quoted whole.
  if (!answer.value("ok", false))
    throw std::runtime_error(line + ": " + answer.value("error", answer.dump()));
  return answer;
}

void Session::Time(FrameTimes* times) {
  if (!times) {
    driver_->SetFrameTimer({});
    return;
  }
  // The timer holds the bare pointer, so `times` must outlive the frames run until Time(nullptr).
  driver_->SetFrameTimer([times](double ms) { times->Add(ms); });
}

void Session::Frames(int frames) {
  driver_->RunFrames(frames);
}

nlohmann::json Session::Shot(const std::string& file) {
  // Without a name, each shot goes to the same file in the profile folder.
  nlohmann::json answer = Do("shot " + (file.empty() ? shotFile_.string() : file));
  return {{"draw_calls", answer["draw_calls"]}, {"triangles", answer["triangles"]}};
}

PlayerPresenter& Session::Hero() const {
  PlayerPresenter* player = CurrentPlayer();
  if (!player) throw std::runtime_error("there is no hero yet");
  return *player;
}

engine::Vec3 Session::HeroAt() const {
  return Hero().GetObject().Position();
}

void Session::Teleport(engine::Vec3 at) {
  Do("teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
}

// Steers afresh at each step: from (0, 0) to (3, 4) the distance is 5 and the stick gets 0.6 0.8.
// After `steps` tries it returns without an error, even short of the point.
void Session::WalkTo(float x, float z, float near, int steps) {
  for (int i = 0; i < steps; ++i) {
    const engine::Vec3 at = HeroAt();
    const engine::Vec2 d(x - at.x, z - at.z);
    if (glm::length(d) < near) return;
    const engine::Vec2 dir = glm::normalize(d);
    Do("stick " + std::to_string(dir.x) + " " + std::to_string(dir.y) + " 0.25");
  }
}

void Session::ArmAsWarrior() {
  for (const char* line : {"wait 2", "teleport -5.8 0 -5", "stick 0 1 0.5", "wait 1.5"}) Do(line);
  Hero().ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Sword_3"));
  Do("wait 0.2");
}

void Session::KeepHale() {
  if (PlayerModel* model = Hero().Model()) model->HP = model->MaxHP;
}

int Session::Enemies() const {
  return GameCenter::IsNotNull()
             ? static_cast<int>(GameCenter::Instance()->GetCreatureManager().AllEnemies().size())
             : 0;
}

void Session::PastTutorial() {
  // A profile that already holds a value under this key keeps its own progress.
  if (!Do("pref QK.VW.QM.SFQI")["value"].is_null()) return;
  for (const auto& [key, value] : QuestProgressPrefs()) Do("pref " + key + " " + value);
}

}  // namespace bench
