#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "world/terrain/IDynamicLoading.h"

namespace engine {
class Object;
}

// Streams the island's decorations, which keep no state of their own.
class DecorationManager : public IDynamicLoading {
 public:
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;

  // Instance id -> the decoration shown for it.
  const std::unordered_map<std::string, engine::Handle<engine::Object>>& ActiveDecorationDict() const {
    return activeDecorationDict_;
  }

 private:
  std::unordered_map<std::string, engine::Handle<engine::Object>> activeDecorationDict_;
};
