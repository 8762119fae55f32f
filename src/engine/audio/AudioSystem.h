#pragma once
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Context;
class AudioClip;
class AudioDevice;
class AudioListener;
class AudioSource;
class SoundCache;
class Object;

// Positional audio on OpenAL. Without a sound device it mixes into a loopback device that
// follows the frames' real time, so sources start, end and report as they would if heard.
// Pitch and timing follow real time: the game's time scale never bends a sound.
class AudioSystem : public Tracked {
 public:
  static constexpr size_t kMaxOneShots = 32;
  // Every render peaks near full scale, so effects and music mix in below it: a busy fight, its
  // music under it, stays clear of clipping without a limiter.
  static constexpr float kEffectsLevel = 0.6f;
  static constexpr float kMusicLevel = 0.3f;

  explicit AudioSystem(Context& context);
  ~AudioSystem() override;
  void Update();

  // The clip of content/sounds/<key>.json, rendered on first use (or read from the disk
  // cache of an earlier run) and kept. A missing or malformed file throws a ContentError.
  const AudioClip& Clip(std::string_view key);
  // Every clip whose file lists `label`, in key order.
  std::vector<const AudioClip*> ClipsWithLabel(std::string_view label);

  // Plays a clip once, over whatever else plays; `volume` defaults to the clip's own. The same
  // clip started again within kMergeSeconds is heard as one: the voice playing it takes the
  // louder of the two volumes, as a second copy in step would only add loudness.
  static constexpr double kMergeSeconds = 0.03;
  void PlayOneShot(const AudioClip& clip, std::optional<float> volume = std::nullopt);
  // Plays a clip that keeps going (looping, unless `loop` is false) until its handle stops.
  SoundHandle PlayContinuous(const AudioClip& clip, std::optional<float> volume = std::nullopt,
                             bool loop = true);
  void StopAll();
  // Ends every one-shot at once; continuous sounds and sources play on.
  void StopOneShots();

  void SetEffectsMuted(bool muted) { effectsMuted_ = muted; }
  void SetMusicMuted(bool muted) { musicMuted_ = muted; }
  bool EffectsMuted() const { return effectsMuted_; }
  bool MusicMuted() const { return musicMuted_; }
  // Going to the background silences the device; sources resume where they were.
  void SetPaused(bool paused);

  // True when no one hears the mix: no sound device, or none asked for.
  bool IsSilent() const;
  // Silent mode only: mixes the next `frames` frames, interleaved stereo floats at 44.1 kHz,
  // as a listener would hear them. Sounds advance by what is rendered.
  std::vector<float> Render(size_t frames);
  // Silent mode only: the loudest sample the running mix has reached since the last reset, as
  // a fraction of full scale (a real device's limiter holds what passes 1).
  float MixPeak() const { return mixPeak_; }
  void ResetMixPeak() { mixPeak_ = 0; }

 private:
  friend class AudioListener;
  friend class AudioSource;
  friend class SoundHandle;

  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 20;
  };
  struct Voice {
    unsigned source = 0;
    uint32_t generation = 0;
    bool inUse = false;
    bool oneShot = false;
    uint64_t started = 0;  // order of starting, for stealing the oldest one-shot
    double startedAt = 0;  // real time of starting
    const AudioClip* clip = nullptr;
    Settings settings;
    Handle<AudioSource> owner;  // settings and position come from it while it lives
    // What the source was last told; a value is sent again only when it changes.
    struct Sent {
      float gain = -1, pitch = -1, near = -1, far = -1, rolloff = -1;
      int loop = -1;
      Vec3 position{NAN};
    } sent;
  };

  VoiceId Acquire(bool oneShot);
  void Release(VoiceId id);
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void Start(VoiceId id, const AudioClip& clip);
  void StopVoice(VoiceId id);
  void PauseVoice(VoiceId id, bool paused);
  void Rewind(VoiceId id);
  bool Playing(VoiceId id) const;
  double Time(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);
  // Brings every voice's gain, pitch and place up to date with its owner and the listener.
  struct Ears {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
  };
  // The first listener enabled, or one at the origin facing +z.
  Ears Listener() const;
  void Sync();
  void Refresh(Voice& voice, const Ears& ears);
  void Apply(Voice& voice, const Ears& ears) const;

  Context& context_;
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<SoundCache> cache_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::vector<Voice> voices_;
  std::vector<const AudioListener*> listeners_;  // enabled ones, in the order they were
  uint64_t startCount_ = 0;
  double pendingFrames_ = 0;
  std::vector<float> scratch_;
  float mixPeak_ = 0;
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
};

}  // namespace engine
