#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

// The way across the island as a player who knows its map walks it: over the land and the built
// bridges, round cliffs and gaps, on a grid of one-metre cells planned with A*.
class Route {
 public:
  // Where to head for next on the way from `from` to `to`: a point a few metres along the way, or
  // `to` itself when no way over the land is known.
  engine::Vec3 Next(engine::Vec3 from, engine::Vec3 to);
  // Plans afresh at the next step (the player was held up).
  void Forget() { path_.clear(); }
  // Something the map does not show stands there (a wall, a house): the way goes round it.
  void Block(engine::Vec2 at, float radius);

 private:
  struct Cell {
    int8_t state = 0;  // 0 unknown, 1 open, -1 closed
    float height = 0;
    bool bridge = false;
    // The ramp the cell lies on (-1 for none) and how far up it from its low end.
    int8_t ramp = -1;
    float along = 0;
  };
  bool Plan(engine::Vec2 from, engine::Vec2 to);
  const Cell& At(int x, int z);
  bool Passable(const Cell& a, const Cell& b) const;
  // Every cell on the straight line between is open ground.
  bool InSight(engine::Vec2 from, engine::Vec2 to);
  int Index(int x, int z) const { return (z - minZ_) * width_ + (x - minX_); }
  bool Inside(int x, int z) const {
    return x >= minX_ && z >= minZ_ && x < minX_ + width_ && z < minZ_ + depth_;
  }
  void Prepare();

  // A closed camp's ring of walls round its yard's middle, open at its gate.
  struct CampWall {
    engine::Vec2 gate;
    engine::Vec2 middle;
  };
  std::vector<CampWall> campWalls_;
  std::vector<Cell> cells_;
  int minX_ = 0, minZ_ = 0, width_ = 0, depth_ = 0;
  // The crossings built when the grid was last filled: a new one opens its corridor.
  std::string bridges_;
  // Cells have been shut by Block since the grid was last filled.
  bool blocked_ = false;
  std::vector<engine::Vec2> path_;
  engine::Vec2 goal_{0};
  size_t next_ = 0;
};

}  // namespace bot
