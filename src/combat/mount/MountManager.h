#pragma once
#include <string>

#include "combat/mount/MountModel.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class Object;
}

// The mounts of the game data, whether each has been ridden, and the one ridden last.
class MountManager {
 public:
  static constexpr const char* kMountSaveKey = "QK.VW.MM.MSK";
  static constexpr const char* kLatestMountKey = "QK.VW.MM.LMI";

  // The load step, run by the root: one model per data record, in the data's order.
  void Awake();
  void Save() const;

  // The HUD's ride button mounts it. A stored id that names no mount gives the first mount.
  const std::string& LatestMountID() const { return latestMountID_; }
  void SetLatestMountID(const std::string& id) { latestMountID_ = id; }
  // A new, unparented mount of that id; none for an id without a model.
  engine::Object* GetMount(const std::string& id) const;
  bool IsMountBeenRidden(const std::string& id) const;
  bool HasMount(const std::string& id) const { return mountModels_.Contains(id); }
  MountModel* GetMountModel(const std::string& id) { return mountModels_.Find(id); }
  const engine::OrderedMap<std::string, MountModel>& MountModels() const { return mountModels_; }

 private:
  engine::OrderedMap<std::string, MountModel> mountModels_;
  std::string latestMountID_;
};
