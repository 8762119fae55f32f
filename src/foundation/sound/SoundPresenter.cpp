/*
 * Keeps one looping source for the background music and picks its piece, fight or forest, from the
 * state of the player, the quests and the tower. RefreshCurrentBGM stores the choice in
 * currentBGM_ without starting it; PlayBGM then starts it at once, or ChangeBGM fades over to it,
 * so the choice has to come first. Music starts only while SettingManager reports it open.
 * RefreshGamingStatus separately reports the kind of fight to GamingPerformanceHelper.
 */
#include "foundation/sound/SoundPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "engine/Context.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "foundation/quality/GamingPerformanceHelper.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"

namespace {

bool NeedsFightMusic() {
  GameCenter* root = GameCenter::Existing();
  if (!root) return false;
  const PlayerPresenter* player = CurrentPlayer();
  // Until early access is finished this is true wherever the player is. Without a player, the
  // quests and the tower decide alone.
  return !root->GetQuestsManager().earlyAccessFinished || (player && player->IsInCamp()) ||
         root->GetTowerManager().IsInTowerFighting() || (player && player->IsInArena());
}

// The pointer is passed by reference so that a loaded clip is kept. After a failure it stays null:
// the error is logged, the next call tries again, and PlayBGM and ChangeBGM do nothing without a
// piece.
void LoadClip(const engine::AudioClip*& clip, const char* key) {
  if (clip) return;
  try {
    clip = &engine::Context::Current().GetAudio().Clip(key);
  } catch (const std::exception& e) {
    engine::LogError("{}", e.what());
  }
}

}  // namespace

void SoundPresenter::OnCreate() {
  engine::AudioSource& source = GetObject().Add<engine::AudioSource>();
  source.volume = 1;
  source.loop = true;
  audioSource_ = &source;
}

void SoundPresenter::OnStart() {
  // Must come before PlayBGM, which returns at once while no piece is chosen.
  RefreshCurrentBGM();
  PlayBGM();
  RefreshGamingStatus();
}

// Loads both pieces ahead, so that RefreshCurrentBGM finds them ready; whichever is not loaded by
// then is loaded there.
void SoundPresenter::Init() {
  LoadClip(campFightingBGM_, GameConstant::Sound::BGM::CAMP_BGM);
  LoadClip(forestBGM_, GameConstant::Sound::BGM::FOREST);
}

void SoundPresenter::RefreshCurrentBGM() {
  if (NeedsFightMusic()) {
    LoadClip(campFightingBGM_, GameConstant::Sound::BGM::CAMP_BGM);
    currentBGM_ = campFightingBGM_;
    // Also skips the heartbeat below, which is started or stopped here only when the forest piece
    // is chosen.
    return;
  }
  LoadClip(forestBGM_, GameConstant::Sound::BGM::FOREST);
  currentBGM_ = forestBGM_;
  const PlayerPresenter* player = CurrentPlayer();
  SEPlayer* effects = SEPlayer::Instance();
  // The IsPlaying test matters because PlayContinuousSound restarts a sound that already plays, so
  // repeated refreshes would keep setting the heartbeat back to its beginning. While effects are
  // muted nothing starts, and a refresh after unmuting tries again.
  if (!player || !player->IsFocusedByEnemy())
    effects->StopContinuousSound(SEPlayer::SoundEffectType::HeartBeating);
  else if (!effects->IsPlaying(SEPlayer::SoundEffectType::HeartBeating))
    effects->PlayContinuousSound(SEPlayer::SoundEffectType::HeartBeating, true);
}

void SoundPresenter::PlayBGM() {
  engine::AudioSource* source = audioSource_.Get();
  if (!source || !currentBGM_ || !SettingManager::IsMusicOpen()) return;
  source->SetClip(currentBGM_->Key());
  source->Play();
}

void SoundPresenter::ChangeBGM() {
  engine::AudioSource* source = audioSource_.Get();
  // If the choice returns to the piece still fading out, this leaves the running sequence alone,
  // and that sequence brings the same piece back to full volume.
  if (!source || !currentBGM_ || source->clip == currentBGM_->Key() || !SettingManager::IsMusicOpen()) return;
  if (!source->IsPlaying()) PlayBGM();
  // A call during a fade replaces it; otherwise two sequences would both write the volume of the
  // one source.
  seq_.Kill();
  // The tween callbacks hold a handle, not the bare pointer, and test it on each use because the
  // source may be gone by then.
  engine::Handle<engine::AudioSource> fading = source;
  auto volumeTo = [fading](float end) {
    return engine::To([fading] { return fading ? fading->volume : 0.0f; },
                      [fading](float volume) {
                        if (fading) fading->volume = volume;
                      },
                      end, kFadeSeconds);
  };
  // Unscaled, so the fade does not depend on how fast game time runs. The callback captures
  // `this`, hence the binding to this object.
  seq_ = engine::Sequence()
             .Append(volumeTo(0))
             .AppendCallback([this] { SwitchToChosenClip(); })
             .Append(volumeTo(1))
             .Unscaled()
             .BoundTo(*this);
}

// The piece is read here, not when the fade began, so a change of mind during the fade-out
// still ends on the piece the situation asks for. Music switched off meanwhile stays off.
void SoundPresenter::SwitchToChosenClip() {
  engine::AudioSource* source = audioSource_.Get();
  if (!source || !currentBGM_) return;
  source->SetClip(currentBGM_->Key());
  if (SettingManager::IsMusicOpen()) source->Play();
}

void SoundPresenter::AutoChangeBGM() {
  RefreshCurrentBGM();
  ChangeBGM();
}

engine::AudioSource* SoundPresenter::MainBGMAudioSource() const {
  return audioSource_.Get();
}

void SoundPresenter::StopBGM() {
  // currentBGM_ is kept, so a later PlayBGM starts the same piece again.
  if (engine::AudioSource* source = audioSource_.Get()) source->Stop();
}

void SoundPresenter::RefreshGamingStatus() {
  using Status = GamingPerformanceHelper::GamingStatus;
  GamingPerformanceHelper* monitor = GamingPerformanceHelper::Instance();
  GameCenter* root = GameCenter::Existing();
  const PlayerPresenter* player = CurrentPlayer();
  // Tested first and left by return, so a tower fight takes precedence over a camp fight.
  if (root && root->GetTowerManager().IsInTowerFighting()) {
    monitor->TryChangeGamingStatus(Status::TowerFight,
                                   root->GetTowerManager().TowerFightingID().value_or(""));
    return;
  }
  // IsInCamp is tested before CampID() is dereferenced in the line below.
  if (root && player && player->IsInCamp() && player->IsCombatStatus())
    if (const CampPresenter* camp = root->GetCampManager().GetCamp(*player->CampID());
        camp && camp->CurCampSo()) {
      // The level is part of the reported ID, so the same camp at another level is reported under
      // a different one.
      monitor->TryChangeGamingStatus(Status::CampFight,
                                     camp->CurCampSo()->CampID + camp->CurCampSo()->CampLevel);
      return;
    }
  // Also reached inside a camp when the player is not in combat, or when the camp or its CurCampSo
  // is not there.
  monitor->TryChangeGamingStatus(Status::Normal, "");
}
