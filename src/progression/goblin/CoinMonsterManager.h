#pragma once

// The coin goblins: their caves and the goblins now out in the world.
class CoinMonsterManager {
 public:
  // The load step, run by the root right after the terrain; goblins keep no saved state.
  void Awake();
};
