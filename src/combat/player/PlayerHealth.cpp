/*
 * Applies the player's HP rules on top of the base creature and carries a death through to its
 * revival. Hits, regeneration and healing reach ChangeHP through the presenter, which adjusts the
 * value, refreshes the bar and hands the result to the base by WriteHP. At zero the base calls
 * OnDead, which either restarts an endless trial at its gate or opens the game over dialog. That
 * dialog's callbacks come back through Reborn or RebornInSitu, and both end in Revive.
 */
#include "combat/player/PlayerHealth.h"

#include <algorithm>

#include "combat/player/PlayerPresenter.h"
#include "data/PlayerSO.h"
#include "data/WeaponLevelModel.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "engine/scene/Object.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/AndroidVibration.h"
#include "progression/statue/StatueInfoDialog.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "progression/trial/EndlessTrial.h"
#include "progression/trial/EndlessTrialManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/PlayerModel.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/GameOverDialog.h"
#include "shell/helper/GameHelper.h"
#include "world/construction/ConstructionManager.h"

namespace {
constexpr float kCloseUpSeconds = 5;
// A strong 20 ms buzz, whatever the vibration switch says.
constexpr int64_t kHitVibrationMilliseconds = 20;
constexpr int kHitVibrationAmplitude = 255;
}  // namespace

// Every value is sent as a string. Without a model or weapon the two weapon facts stay in place as
// empty strings, so the set of keys is the same for each event.
nlohmann::ordered_json PlayerHealth::FightFacts(const PlayerPresenter& player, std::string_view id) {
  nlohmann::ordered_json facts;
  facts["id"] = std::string(id);
  facts["statue_level"] = std::to_string(GameCenter::Instance()->GetConstructionManager().PlayerLevel());
  const WeaponLevelModel* weapon = player.Model() ? player.Model()->WeaponLevelModel() : nullptr;
  facts["weapon_type"] =
      weapon ? std::string(boost::describe::enum_to_string(weapon->WeaponType, "")) : std::string();
  facts["weapon_star"] = weapon ? std::to_string(weapon->Level) : std::string();
  return facts;
}

// Takes the new total, not a difference. A lent career turns any change into full HP. Otherwise a
// killing blow is softened while HP is above a fifth of the maximum: with MaxHP 100 and HP 30, a
// newHP of -10 becomes 5, but from HP 15 it becomes 0 and the player dies.
void PlayerHealth::ChangeHP(float newHP) {
  PlayerModel* model = player_.Model();
  if (!model) return;
  float hp = newHP;
  if (player_.IsTempCareer())
    hp = model->MaxHP;
  else if (newHP <= 0 && model->HP > kLethalBlowThreshold * model->MaxHP)
    hp = kSliver * model->MaxHP;
  // The base clamps and calls OnDead at 0; the bar shows the result first.
  model->HP = std::clamp(hp, 0.f, model->MaxHP);
  player_.RefreshHpBar();
  // Must go through WriteHP: player_.ChangeHP is the override that leads back into this method and
  // would recurse without end.
  player_.WriteHP(model->HP);
}

void PlayerHealth::OnBeHit(float, const DamageSource&) {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::BeHurt);
  AndroidVibration::Vibrate(kHitVibrationMilliseconds, kHitVibrationAmplitude);
  player_.Riding().OfferTipForBeHit();
}

// Called from the presenter's OnStart, so that the time before the player's start does not count
// as recovery time.
void PlayerHealth::ResetRecoveryClock() {
  lastHPRecoveryTime_ = player_.Now();
}

// Recovers in steps at least half a second apart, each scaled by the time really passed, so the
// frame rate does not change the total. With MaxHP 200, a rate of 0.01 and 0.5 s gone, the gain is
// 1 HP. ChangeHP cuts off what exceeds the maximum.
void PlayerHealth::AutoRecoverHP() {
  PlayerModel* model = player_.Model();
  if (!model || !player_.IsAlive()) return;
  const double now = player_.Now();
  if (now - lastHPRecoveryTime_ < kBattleRecoveryPeriod) return;
  const float gain =
      model->MaxHP * model->MetaModel().BattleHpRecoveryRate * static_cast<float>(now - lastHPRecoveryTime_);
  lastHPRecoveryTime_ = now;
  player_.ChangeHP(model->HP + gain);
}

// A negative amount is refused, so this path cannot take HP away, and the dead are not healed:
// getting up is left to Revive.
void PlayerHealth::RecoverHp(int amount) {
  const PlayerModel* model = player_.Model();
  if (!model || !player_.IsAlive() || amount < 0) return;
  player_.ChangeHP(model->HP + static_cast<float>(amount));
}

void PlayerHealth::OnDead() {
  GameCenter& root = *GameCenter::Instance();
  // A fall in the endless trial only ends the run: up at once by the trial's gate.
  if (player_.Areas().EndlessTrialID())
    if (EndlessTrial* trial = root.GetEndlessTrialManager().GetEndlessTrial()) {
      // HP is restored before the move and before the trial hears of the death, so OnPlayerDie
      // finds the player alive at the gate.
      if (PlayerModel* model = player_.Model()) player_.ChangeHP(model->MaxHP);
      player_.Teleport(trial->PlayerRebonPos());
      if (engine::Object* turn = player_.RotationObj()) turn->SetRotation(trial->PlayerRebornRotation());
      trial->OnPlayerDie();
      return;
    }
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::Dead);
  Tracker::Send("game", "main_line", "dead", std::nullopt, GameHelper::CurrentProgressDict());
  player_.ClearDebuff();
  GameOverDialog* dialog = DialogManager::GetDialog<GameOverDialog>();
  // The dialog keeps these callbacks beyond this call, and the player may be gone when a button is
  // pressed. Each one therefore tests the handle before using it.
  engine::Handle<PlayerPresenter> self(&player_);
  dialog->revival.canRebornFree = [self] { return self && self->CanRebornFree(); };
  dialog->revival.reborn = [self] {
    if (self) self->Reborn();
  };
  dialog->revival.rebornInSitu = [self](bool free) {
    if (self) self->RebornInSitu(free);
  };
  dialog->revival.openStatueUpgrade = [] { StatueInfoDialog::Open(true); };
  dialog->Show();
  CameraHelper::CloseUp(player_.CenterBone(), kCloseUpSeconds);
  player_.ShowHpBar(false);
  player_.SetCreatureColliderEnable(true);
  player_.PlayAnim(PlayerPresenter::AnimType::Die);
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerDeath);
  if (const Tower* tower = root.GetTowerManager().CurrentFightingTower())
    Tracker::Send("tower", "defense", "dead", std::nullopt, tower->FightFacts(player_));
  if (const auto& arena = player_.Areas().ArenaID())
    Tracker::Send("boss", "fight", "dead", std::nullopt, FightFacts(player_, *arena));
}

// The start value of -999 makes the first revival free from the outset. After a free one at 100 s,
// the next is offered once the clock is past 400 s.
bool PlayerHealth::CanRebornFree() const {
  return player_.Now() - lastFreeRebornTime_ > kFreeRebornPeriod;
}

// Gives up whatever fight was under way, then puts body, facing and camera back to their home
// state before Revive restores the HP.
void PlayerHealth::Reborn() {
  // Carried home out of a camp fight: the camp's level was failed.
  if (const auto& camp = player_.CampID())
    if (CampPresenter* presenter = GameCenter::Instance()->GetCampManager().GetCamp(*camp))
      presenter->ChallengeFail();
  player_.Teleport(GameConstant::PLAYER_REBORN_POS);
  player_.GetObject().SetRotation(engine::Quat(1, 0, 0, 0));
  if (engine::Object* turn = player_.RotationObj()) turn->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  CameraHelper::ResetCamera();
  // Carried home out of a tower fight: the defence is given up.
  if (Tower* tower = GameCenter::Instance()->GetTowerManager().CurrentFightingTower()) tower->GiveUp();
  Revive();
}

// Carries the fight on instead of failing it: the camp goes on producing enemies and an arena
// reports a new entry. Only a free revival restarts the 300 s wait.
void PlayerHealth::RebornInSitu(bool free) {
  GameCenter& root = *GameCenter::Instance();
  if (free) lastFreeRebornTime_ = player_.Now();
  const auto& camp = player_.CampID();
  if (camp)
    if (CampPresenter* presenter = root.GetCampManager().GetCamp(*camp)) presenter->ContinueGenEnemy();
  CameraHelper::ResetCamera();
  const auto& arena = player_.Areas().ArenaID();
  if (camp || arena || root.GetTowerManager().IsInTowerFighting()) CameraHelper::ChangeFlowPos(true);
  if (arena) Tracker::Send("boss", "fight", "enter", std::nullopt, FightFacts(player_, *arena));
  Revive();
}

// Undoes what OnDead did to the pose and the HP bar, fills the HP and grants 3 s without harm,
// since enemies may still stand around the spot.
void PlayerHealth::Revive() {
  player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
  player_.ShowHpBar(true);
  if (PlayerModel* model = player_.Model()) player_.ChangeHP(model->MaxHP);
  player_.Invincible(kRebornInvincibleSeconds);
}
