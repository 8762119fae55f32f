/*
 * Hands out career hats and takes them back, reusing queued ones before instantiating a template.
 * A hat moves from its career's queue to the active list in GetHat and back again in ReturnHat,
 * which also hides it.
 */
#include "combat/hat/HatContainer.h"

#include <algorithm>
#include <stdexcept>

#include "combat/hat/Hat.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(HatContainer);

Hat& HatContainer::GetHat(GameConstant::CareerType career) {
  std::deque<engine::Handle<Hat>>& queue = hatPool_[career];
  // Handles of hats destroyed elsewhere read as none; drop them.
  std::erase_if(queue, [](const engine::Handle<Hat>& hat) { return !hat; });
  Hat* hat = nullptr;
  // Counted after dead handles are dropped, so the front one is live. With two queued the first is
  // reused; with one, a new hat is made.
  if (queue.size() > 1) {
    hat = queue.front().Get();
    queue.pop_front();
    hat->GetObject().SetActive(true);
  } else {
    const std::string* key = hatDict.Find(career);
    if (!key) throw std::runtime_error("no hat template for a career");
    engine::Object& object = Ctx().GetAssets().Instantiate(*key, &GetObject());
    hat = object.Get<Hat>();
    if (!hat) throw std::runtime_error("the hat template " + *key + " has no Hat");
  }
  activeHats_.push_back(hat);
  // The house may have been upgraded while the hat was queued, and OnCareerLevelChanged reaches
  // only active hats.
  hat->RefreshLevel();
  return *hat;
}

Hat& HatContainer::GetHat(GameConstant::CareerType career, engine::Vec3 position) {
  Hat& hat = GetHat(career);
  hat.GetObject().SetPositionAndRotation(position, engine::Euler(0, 180, 0));
  return hat;
}

void HatContainer::ReturnHat(Hat& hat) {
  hat.GetObject().SetParent(&GetObject(), false);
  hat.GetObject().SetLocalScale(engine::Vec3(1));
  hat.GetObject().SetActive(false);
  hatPool_[hat.Type()].push_back(&hat);
  // Handles of destroyed hats are cleared out in the same pass.
  std::erase_if(activeHats_, [&hat](const engine::Handle<Hat>& h) { return !h || h.Get() == &hat; });
}

void HatContainer::OnCareerLevelChanged() {
  for (const engine::Handle<Hat>& hat : activeHats_)
    if (hat) hat->RefreshLevel();
}
