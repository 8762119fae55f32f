#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem::AudioSystem(Context& context) : context_(context) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::Update() {}

}  // namespace engine
