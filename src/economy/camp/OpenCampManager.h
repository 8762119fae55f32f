#pragma once
#include <memory>
#include <string>

#include "data/OpenCampInfoSo.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

class OpenCampPresenter;

// The saved flags of one open camp.
struct OpenCampSaveModel {
  // The special items are still to be given.
  bool HaveSpecialLoots = true;
  // The guards are beaten and the box waits to be opened.
  bool BoxCanBeOpened = false;
};

// One open camp at run time: its record and flags, and a quest's call for its guards.
class OpenCampModel {
 public:
  OpenCampModel(const OpenCampInfoSo& record, const OpenCampSaveModel* flags);

  const OpenCampInfoSo& Record() const { return *openCampInfoSo_; }
  OpenCampSaveModel& Flags() { return openCampSaveModel_; }
  const OpenCampSaveModel& Flags() const { return openCampSaveModel_; }
  // A quest sends the player here: the guards come at once, whatever the wait.
  void ForceCreateEnemies();

  bool NeedForceCreateEnemies = false;
  engine::Signal<> OnForceCreateEnemies;

 private:
  const OpenCampInfoSo* openCampInfoSo_;
  OpenCampSaveModel openCampSaveModel_;
};

// The open camps of the island: their models with the saved flags, and their presenters.
class OpenCampManager {
 public:
  struct Keys {
    static constexpr const char* OPEN_CAMP_STATE_SAVED_KEY = "QK.VW.OCAMPM.OCSSK";
  };

  OpenCampManager();
  ~OpenCampManager();

  void Awake();
  void Save() const;
  void AddCamp(OpenCampPresenter& presenter);
  // Where the camp's box stands; the origin for a camp not in the scene.
  engine::Vec3 GetBoxPos(const std::string& id) const;
  OpenCampModel* GetModel(const std::string& id);

  // Plain queries for the quest chain.
  bool IsSpecialLootOpened(const std::string& id) const;
  bool IsBoxWaiting(const std::string& id) const;

  engine::OrderedMap<std::string, std::unique_ptr<OpenCampModel>> OpenCampModelDict;
  engine::OrderedMap<std::string, engine::Handle<OpenCampPresenter>> OpenCampDict;
};
