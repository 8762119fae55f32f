#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "world/resource/TallTreeModel.h"
#include "world/terrain/IDynamicLoading.h"

class TallTree;

// The tall trees of the island: each tree's share of pieces for the run, and the regrowth
// times of felled ones, 72 hours of device time, which survive restarts.
class TallTreeManager : public IDynamicLoading {
 public:
  struct Keys {
    // JSON {"<instance id>": {"RefreshTime": ms}}, a plain string.
    static constexpr const char* TALL_TREE_SAVED_KEY = "QK.VW.TTM.TTSK";
  };
  static constexpr int64_t kRegrowthMilliseconds = 259'200'000;

  TallTreeManager();
  ~TallTreeManager() override;

  // The terrain manager's; null before the root exists.
  static TallTreeManager* Instance();

  // Reads the stored regrowth times; an empty or unreadable text gives none.
  void Awake();
  void Save() const;
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;

  TallTreeModel& GenTallTreeModel(const std::string& instanceID, const std::string& metaID);
  void AddNeedRefreshTallTree(const std::string& instanceID);

  const std::vector<engine::Handle<TallTree>>& TallTrees() const { return tallTrees_; }
  TallTreeModel* FindModel(const std::string& instanceID) const;
  const std::map<std::string, TallTreeSaveModel>& SaveModelDict() const { return saveModelDict_; }

 private:
  std::vector<engine::Handle<TallTree>> tallTrees_;
  std::map<std::string, std::unique_ptr<TallTreeModel>> modelDict_;
  std::map<std::string, engine::Handle<TallTree>> tallTreeDict_;
  std::map<std::string, TallTreeSaveModel> saveModelDict_;
};
