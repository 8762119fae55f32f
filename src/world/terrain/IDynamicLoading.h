#pragma once

struct BuildingInfoModel;

// A manager of one kind of streamed object. Enter: make sure the object's state exists (kept
// for the run) and, unless that state says it is absent for now, show a pooled scene object
// at its place. Exit: give back the object shown for the instance, if any; exit also comes
// for entries that were never shown.
class IDynamicLoading {
 public:
  virtual ~IDynamicLoading() = default;
  virtual void OnEnterView(const BuildingInfoModel& infoModel) = 0;
  virtual void OnExitView(const BuildingInfoModel& infoModel) = 0;
};
