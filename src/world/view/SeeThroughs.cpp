#include "world/view/SeeThroughs.h"

#include <algorithm>

#include "world/view/SeeThrough.h"

void SeeThroughs::Add(SeeThrough& piece, engine::Vec3 at, float reach) {
  grid_.Add(&piece, at);
  Reached(reach);
}

void SeeThroughs::Remove(SeeThrough& piece, engine::Vec3 at) {
  grid_.Remove(&piece, at);
  std::erase(faded_, &piece);
}

void SeeThroughs::Fade(const std::optional<Sight>& sight, float dt) {
  near_.clear();
  if (sight) {
    const engine::Vec3 margin(reach_ + SeeThrough::kSightMargin);
    grid_.ForEachIn(glm::min(sight->eye, sight->hero) - margin, glm::max(sight->eye, sight->hero) + margin,
                    [&](SeeThrough* piece) { near_.push_back(piece); });
  }
  for (SeeThrough* piece : near_) piece->FadeToward(piece->Covers(sight->eye, sight->hero), dt);
  const auto isNear = [&](const SeeThrough* piece) {
    return std::find(near_.begin(), near_.end(), piece) != near_.end();
  };
  for (SeeThrough* piece : faded_)
    if (!isNear(piece)) piece->FadeToward(false, dt);
  std::erase_if(faded_, [&](const SeeThrough* piece) { return piece->Faded() == 0 || isNear(piece); });
  for (SeeThrough* piece : near_)
    if (piece->Faded() > 0) faded_.push_back(piece);
}
