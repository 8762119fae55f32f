/*
 * Adds each enabled listener to the end of the audio system's list and takes it out when disabled,
 * so the longest enabled comes first.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

BRISKTOR_COMPONENT(AudioListener);

void AudioListener::OnEnable() {
  Ctx().GetAudio().listeners_.push_back(this);
}

void AudioListener::OnDisable() {
  auto& listeners = Ctx().GetAudio().listeners_;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

}  // namespace engine
