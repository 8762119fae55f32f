#pragma once
#include <nlohmann/json.hpp>

// What is stored of one mount.
struct MountSaveModel {
  bool beenRidden = false;

  // Stored under "been__ridden"; anything unreadable counts as not ridden.
  nlohmann::json ToJson() const { return {{"been__ridden", beenRidden}}; }
  static MountSaveModel FromJson(const nlohmann::json& json) {
    MountSaveModel model;
    if (json.is_object() && json.contains("been__ridden") && json["been__ridden"].is_boolean())
      model.beenRidden = json["been__ridden"].get<bool>();
    return model;
  }
};
