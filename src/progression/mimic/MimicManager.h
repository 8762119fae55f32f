#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "world/terrain/IDynamicLoading.h"

class EnemyModel;
class Mimic;

// Keeps the mimics, streamed with the ground cells, and which of them were opened for good
// (killed, or their stone box found open).
class MimicManager : public IDynamicLoading {
 public:
  struct Keys {
    // Plain JSON: instance id -> {"is_opened": bool}.
    static constexpr const char* MIMIC_SAVED_KEY = "QK.VW.MIMM.MSK";
  };
  struct MimicSaveModel {
    bool isOpened = false;
  };

  // The running root's, or none.
  static MimicManager* Instance();

  // Load step, run by the terrain manager when the root loads.
  void Awake();
  void Save() const;
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;

  // A level-1 model of that enemy with no owner, so it drops its open-camp loot; none for an
  // unknown id.
  static std::shared_ptr<EnemyModel> GenModel(const std::string& enemyID);
  // The killed mimic leaves its slot for good.
  void OnMimicDead(Mimic& mimic);

  // The awake mimics, in the order they woke: targets of the player and of its hits.
  std::vector<Mimic*> Mimics() const;
  void AddOpened(Mimic& mimic);
  void RemoveOpened(Mimic& mimic);
  // The mimic placed on that slot, or none.
  Mimic* PresenterOf(const std::string& instanceID) const;
  const std::map<std::string, MimicSaveModel>& SaveModelDict() const { return saveModelDict_; }

 private:
  std::vector<engine::Handle<Mimic>> mimics_;
  std::map<std::string, engine::Handle<Mimic>> presenterDict_;
  std::map<std::string, std::shared_ptr<EnemyModel>> modelDict_;
  std::map<std::string, MimicSaveModel> saveModelDict_;
};
