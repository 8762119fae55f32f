#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PlaneGrid.h"

class SeeThrough;

// Every see-through piece standing on the island, filed by its place, so that a frame tests only
// the pieces near the line from the camera to the hero, however many trees the island grows.
class SeeThroughs {
 public:
  struct Sight {
    engine::Vec3 eye, hero;
  };

  // `reach`: how far the piece's meshes stand from its place.
  void Add(SeeThrough& piece, engine::Vec3 at, float reach);
  void Remove(SeeThrough& piece, engine::Vec3 at);
  // A piece that changed its model may now reach further.
  void Reached(float reach) { reach_ = std::max(reach_, reach); }

  // One frame of fading: the pieces near the line of sight fade by whether they hide the hero,
  // and those still faded elsewhere (or all, with no sight) turn solid again.
  void Fade(const std::optional<Sight>& sight, float dt);

 private:
  engine::PlaneGrid<SeeThrough*> grid_;
  float reach_ = 0;  // the furthest any piece reaches
  std::vector<SeeThrough*> near_, faded_;
};
