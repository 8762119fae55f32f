#pragma once
#include <boost/describe.hpp>
#include <string>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// A sound that belongs to an object: heard the same everywhere (spatialBlend 0) or from the
// object's place (1), fading linearly from minDistance to silence at maxDistance.
// Changes to the fields are heard from the next frame on, or at once on Play.
class AudioSource : public Component {
 public:
  std::string clip;  // key of content/sounds/<clip>.json
  bool loop = false;
  float volume = 1;
  bool mute = false;
  float pitch = 1;
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 20;
  bool playOnEnable = false;

  // The clip by key, and the clip itself; playing goes on with the old one until Play.
  void SetClip(std::string key);
  const AudioClip* Clip();
  double ClipLength();

  // From the start; a clip that cannot load is logged and nothing plays.
  void Play();
  void Stop();
  void Pause();
  // Goes on where Pause left it.
  void Resume();
  // Back to the start, playing on if it was playing.
  void Rewind();
  bool IsPlaying() const;
  // Seconds into the clip.
  double Time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BOOST_DESCRIBE_CLASS(AudioSource, (Component),
                       (clip, loop, volume, mute, pitch, spatialBlend, minDistance, maxDistance,
                        playOnEnable),
                       (), ())

 private:
  const AudioClip* resolved_ = nullptr;
  std::string resolvedKey_;
  VoiceId voice_;
};

}  // namespace engine
