#pragma once
#include <cstddef>

// OpenAL's own names for its device and context.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// The OpenAL device and context. Without a sound device (or when told not to try one) it
// is a loopback device: the same mixer, heard by no one, that mixes only when asked.
class AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;

  explicit AudioDevice(bool tryDevice);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False only when OpenAL could not even mix for itself; everything is then silent.
  bool Ready() const { return context_ != nullptr; }
  bool IsLoopback() const { return loopback_; }
  // Makes this context the current one; several engines may live in one process.
  void Use() const;
  // Loopback only: mixes `frames` frames of interleaved stereo floats into `out`.
  void Render(float* out, size_t frames) const;
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

 private:
  bool OpenLoopback();

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
  bool paused_ = false;
};

}  // namespace engine
