#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BuildingInfoModel.h"
#include "engine/core/Handle.h"
#include "shell/GameConstant.h"
#include "world/terrain/IDynamicLoading.h"

class Hat;

// The tombs, streamed with the ground cells: each in view offers the hat of another career
// whose house stands, and once it is taken the next career in the cycle Warrior, Hunter,
// Worker. Nothing of it is saved; every launch starts the tombs afresh.
class TombManager : public IDynamicLoading {
 public:
  using Career = GameConstant::CareerType;
  // Whether a career's house has been built.
  using IsBuilt = std::function<bool(Career)>;

  class TombModel {
   public:
    explicit TombModel(BuildingInfoModel infoModel) : InfoModel(std::move(infoModel)) {}
    ~TombModel();

    // The career offered before, unless it has become the player's; else a random other one.
    void ShowHat();
    void GenRandomHat();
    void GenHat(Career career);
    void HideHat();
    void OnHatPuttedOn();
    void GenNextHat();
    static Career GetNextType(Career career);

    // The careers a tomb may offer a player of `player`: the others whose house is built.
    static std::vector<Career> Candidates(Career player, const IsBuilt& built);
    // After `taken` was put on: the first other career in the cycle whose house is built,
    // or `taken` again.
    static Career NextOffered(Career taken, const IsBuilt& built);

    Hat* ShownHat() const;

    BuildingInfoModel InfoModel;
    Career currentHatType = Career::None;

   private:
    engine::Handle<Hat> hat;
  };

  // Null without a running root.
  static TombManager* Instance();

  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;
  TombModel& GenTombModel(const BuildingInfoModel& infoModel);

  const std::map<std::string, std::unique_ptr<TombModel>>& TombModelDict() const { return tombModelDict_; }

 private:
  std::map<std::string, std::unique_ptr<TombModel>> tombModelDict_;
};
