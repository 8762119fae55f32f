#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {

// While probing for a device the sound back ends print their own complaints; we say it
// once, in our own words.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

template <class F>
F Extension(ALCdevice* device, const char* name) {
  return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

}  // namespace

AudioDevice::AudioDevice(bool tryDevice) {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (tryDevice) {
    {
      QuietStderr quiet;
      device_ = alcOpenDevice(nullptr);
    }
    if (device_) {
      // Every clip peaks near full scale, so a few at once with the music would clip: the
      // mixer's limiter holds the sum under it, where the device offers one.
      const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
      const bool limits = alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter");
      context_ = alcCreateContext(device_, limits ? attributes : nullptr);
      if (!context_) {
        alcCloseDevice(device_);
        device_ = nullptr;
      }
    }
    if (!context_) LogWarning("audio: no sound device; the game plays on in silence");
  }
  if (!context_ && !OpenLoopback()) LogWarning("audio: OpenAL cannot mix; sounds are skipped");
  Use();
  if (Ready()) alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

bool AudioDevice::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  device_ = open ? open(nullptr) : nullptr;
  if (!device_) return false;
  // Plain float stereo, no limiter and no HRTF, so what a test reads is the plain mix.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kSampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  context_ = alcCreateContext(device_, attributes);
  if (!context_) {
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  loopback_ = true;
  return true;
}

AudioDevice::~AudioDevice() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  if (device_) alcCloseDevice(device_);
}

void AudioDevice::Use() const {
  if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AudioDevice::Render(float* out, size_t frames) const {
  if (!loopback_ || !context_ || frames == 0) return;
  Use();
  auto render = Extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  render(device_, out, static_cast<ALCsizei>(frames));
}

void AudioDevice::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (loopback_ || !device_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
  if (paused)
    Extension<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT")(device_);
  else
    Extension<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT")(device_);
}

}  // namespace engine
