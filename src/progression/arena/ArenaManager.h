#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

struct ArenaInfoSo;
class ArenaPresenter;

// The saved state of one arena.
struct ArenaSaveModel {
  bool IsFinished = false;
};

// One arena at run time: its definition and its saved state.
struct ArenaModel {
  const ArenaInfoSo* ArenaInfoSO = nullptr;
  ::ArenaSaveModel ArenaSaveModel;
};

// The boss arenas: their definitions, cleared state and scene objects. A cleared arena stays
// cleared for good.
class ArenaManager {
 public:
  struct Keys {
    static constexpr const char* ARENA_SAVED_KEY = "QK.VW.ARENAM.ASK";
  };

  ArenaManager();
  ~ArenaManager();

  // The load step, run by the root after the towers load.
  void Awake();
  void Save() const;
  // Refused for an id already registered by a live arena.
  bool AddArena(ArenaPresenter& arena);
  ArenaModel* GetModel(const std::string& id);
  // False for an id without a definition.
  bool IsArenaFinished(const std::string& id) const;
  // Where the arena stands; the origin until its object has started, or for an unknown id.
  engine::Vec3 GetArenaPos(const std::string& id) const;

  engine::OrderedMap<std::string, std::unique_ptr<ArenaModel>> ArenaModelDict;
  engine::OrderedMap<std::string, engine::Handle<ArenaPresenter>> ArenaDict;
};
