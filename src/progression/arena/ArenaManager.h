#pragma once

// The boss arenas: their definitions, cleared state and scene objects.
class ArenaManager {
 public:
  // The load step, run by the root after the towers load.
  void Awake();
  void Save();
};
