#include "shell/hud/TriggerPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(TriggerPresenter);

void TriggerPresenter::OnTriggerEnter(engine::Object& other) {
  // A copy: the owner may replace its callbacks, or switch the volume off, from inside.
  if (std::function<void()> call = OnPlayerEnter; call && other.CompareTag("Player")) call();
}

void TriggerPresenter::OnTriggerExit(engine::Object& other) {
  if (std::function<void()> call = OnPlayerExit; call && other.CompareTag("Player")) call();
}
