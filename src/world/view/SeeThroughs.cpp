/*
 * Keeps the filed see-through pieces in grids, one per band of reach, and drives their fading.
 * Fade searches each band with a margin fitted to it, updates the pieces near the line of sight
 * and brings the other faded ones back to solid. Between calls, faded_ remembers the pieces that
 * are not solid yet.
 */
#include "world/view/SeeThroughs.h"

#include <algorithm>

#include "world/view/SeeThrough.h"

float SeeThroughs::Distance(const Sight& sight, engine::Vec3 point) {
  const engine::Vec3 line = sight.hero - sight.eye;
  // Clamped to the segment's ends; with eye and hero at one point the 1e-6 keeps the division
  // defined, and the distance is to the eye.
  const float along =
      std::clamp(glm::dot(point - sight.eye, line) / std::max(glm::dot(line, line), 1e-6f), 0.f, 1.f);
  return glm::distance(sight.eye + line * along, point);
}

SeeThroughs::Band& SeeThroughs::BandOf(float reach) {
  for (Band& band : bands_)
    if (reach <= band.reach) return band;
  Band& last = bands_.back();
  // Only the last band grows, so a given reach keeps finding the band it was added to, as Remove
  // relies on.
  last.reach = reach;
  return last;
}

void SeeThroughs::Add(SeeThrough& piece, engine::Vec3 at, float reach) {
  BandOf(reach).grid.Add({&piece, at, reach}, at);
}

void SeeThroughs::Remove(SeeThrough& piece, engine::Vec3 at, float reach) {
  BandOf(reach).grid.Remove({&piece, at, reach}, at);
  std::erase(faded_, &piece);
}

void SeeThroughs::Fade(const std::optional<Sight>& sight, float dt) {
  near_.clear();
  if (sight) {
    const engine::Vec3 low = glm::min(sight->eye, sight->hero), high = glm::max(sight->eye, sight->hero);
    for (const Band& band : bands_) {
      const engine::Vec3 margin(band.reach + SeeThrough::kSightMargin);
      band.grid.ForEachIn(low - margin, high + margin, [&](const Filed& filed) {
        if (Distance(*sight, filed.at) <= filed.reach + SeeThrough::kSightMargin)
          near_.push_back(filed.piece);
      });
    }
  }
  for (SeeThrough* piece : near_) piece->FadeToward(piece->Covers(sight->eye, sight->hero), dt);
  const auto isNear = [&](const SeeThrough* piece) {
    return std::find(near_.begin(), near_.end(), piece) != near_.end();
  };
  for (SeeThrough* piece : faded_)
    if (!isNear(piece)) piece->FadeToward(false, dt);
  // Near pieces are dropped here and added back below if still faded, so none is listed twice.
  std::erase_if(faded_, [&](const SeeThrough* piece) { return piece->Faded() == 0 || isNear(piece); });
  for (SeeThrough* piece : near_)
    if (piece->Faded() > 0) faded_.push_back(piece);
}
