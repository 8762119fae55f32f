#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PlaneGrid.h"

class SeeThrough;

// Every see-through piece standing on the island, filed by its place and by how far it reaches,
// so that a frame tests only the pieces near the line from the camera to the hero, however many
// trees the island grows: a tree is looked for a few metres from that line, a tower further.
class SeeThroughs {
 public:
  struct Sight {
    engine::Vec3 eye, hero;
  };
  // How far `point` stands from the segment from `eye` to `hero`.
  static float Distance(const Sight& sight, engine::Vec3 point);

  // `reach`: how far the piece's meshes stand from `at`, its place. Remove takes what Add took.
  void Add(SeeThrough& piece, engine::Vec3 at, float reach);
  void Remove(SeeThrough& piece, engine::Vec3 at, float reach);

  // One frame of fading: the pieces near the line of sight fade by whether they hide the hero,
  // and those still faded elsewhere (or all, with no sight) turn solid again.
  void Fade(const std::optional<Sight>& sight, float dt);

 private:
  struct Filed {
    SeeThrough* piece;
    engine::Vec3 at;
    float reach;
    bool operator==(const Filed& other) const { return piece == other.piece; }
  };
  // Pieces reaching at most `reach`; the last band takes the rest and grows with them.
  struct Band {
    float reach;
    engine::PlaneGrid<Filed> grid;
  };
  Band& BandOf(float reach);

  std::vector<Band> bands_{Band{4, engine::PlaneGrid<Filed>()}, Band{8, engine::PlaneGrid<Filed>()},
                           Band{16, engine::PlaneGrid<Filed>()}, Band{32, engine::PlaneGrid<Filed>()}};
  std::vector<SeeThrough*> near_, faded_;
};
