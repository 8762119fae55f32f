#pragma once
#include <cmath>
#include <vector>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/audio/AudioSystem.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/sound/SoundPresenter.h"
#include "platform/PreferenceStore.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"

namespace soundtest {

// One launch of the game's sound with silent audio: the root of play with its player, then
// the music and effects started as the start-up chain starts them.
class SoundRun {
 public:
  explicit SoundRun(platform::PreferenceStore* store, bool prologueFinished = true)
      : ctx_(Device(store), {.audio = false}) {
    GameConstant::RegisterLayers(ctx_.GetWorld());
    GameCenter::Instance()->GetQuestsManager().earlyAccessFinished = prologueFinished;
    SoundPresenter::Instance()->Init();
    SEPlayer::Instance()->LoadAudioClip();
    SEPlayer::Instance()->SetMute(!SettingManager::IsSoundEffectOpen());
    Frames(1);
  }

  engine::Context& Ctx() { return ctx_; }
  PlayerPresenter& Player() { return *CurrentPlayer(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) ctx_.Frame(1 / 60.f);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // Loudness of the next tenth of a second of what a listener hears.
  double Loudness() {
    const std::vector<float> mix = ctx_.GetAudio().Render(4410);
    double sum = 0;
    for (float s : mix) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(mix.size()));
  }

 private:
  static platform::Platform Device(platform::PreferenceStore* store) {
    platform::Platform device;
    device.preferences = store;
    return device;
  }

  engine::Context ctx_;
};

}  // namespace soundtest
