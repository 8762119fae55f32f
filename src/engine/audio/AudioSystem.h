#pragma once

namespace engine {

class Context;

// Positional audio on OpenAL; silent without a device.
class AudioSystem {
 public:
  explicit AudioSystem(Context& context);
  ~AudioSystem();
  void Update();

 private:
  Context& context_;
};

}  // namespace engine
