#pragma once
#include <vector>

#include "engine/core/Handle.h"

class PlayerPresenter;

// The registry of the player, the allies and the enemies; it creates the player.
class CreatureManager {
 public:
  // The load step, run by the root.
  void Awake();
  void Save();
  void CreatePlayer();
  PlayerPresenter* Player() const;

 private:
  engine::Handle<PlayerPresenter> player_;
};
