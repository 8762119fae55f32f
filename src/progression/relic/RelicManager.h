#pragma once
#include <map>
#include <optional>
#include <string>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "world/terrain/IDynamicLoading.h"

class RelicPresenter;

// Keeps the relic digs, streamed with the ground cells, and which of them were dug. Digs show
// only once the main quest line is past its thirteenth quest; a dug one never returns.
class RelicManager : public IDynamicLoading {
 public:
  struct Keys {
    // The whole record map as JSON: {instance id: {"is_opened": bool}}.
    static constexpr const char* RELIC_SAVE_KEY = "QK.VW.RELM.RSK";
  };
  struct RelicSaveModel {
    bool isOpened = false;
  };
  // What a dug piece of debris counts for: its family's goods and the sculpture they build.
  struct DebrisFamily {
    GoodsType goods;
    const char* sculptureID;
  };
  // None for goods that are no numbered debris piece (411-413, 421-424, 431-435).
  static std::optional<DebrisFamily> FamilyOf(GoodsType piece);
  // Digs are placed only from this quest index on.
  static constexpr int kFirstQuestIndex = 13;

  // Null without a running root.
  static RelicManager* Instance();

  // Load step, run by the terrain manager when the root loads. Text that is not a JSON object
  // counts as no record at all.
  void Awake();
  void Save() const;
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;

  static bool CanGenRelic();
  // The site was dug: it stays away for good.
  void OnRelicOpened(const std::string& instanceID);

  const std::map<std::string, engine::Handle<RelicPresenter>>& PresenterDict() const {
    return presenterDict_;
  }
  const std::map<std::string, GoodsType>& TypeDict() const { return typeDict_; }
  const std::map<std::string, RelicSaveModel>& SaveModelDict() const { return saveModelDict_; }

 private:
  std::map<std::string, engine::Handle<RelicPresenter>> presenterDict_;
  std::map<std::string, GoodsType> typeDict_;
  std::map<std::string, RelicSaveModel> saveModelDict_;
};
