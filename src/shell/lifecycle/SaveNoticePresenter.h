#pragma once
#include "foundation/SingletonMono.h"

// Tells the player when progress cannot be kept: once the island is up after a damaged save was
// set aside, and whenever saving starts failing (a full disk, a read-only profile), again on
// each return from the background while it still fails. The last good save is never touched.
class SaveNoticePresenter : public SingletonMono<SaveNoticePresenter> {
 public:
  static constexpr const char* kFullTypeName = "SaveNoticePresenter";
  static constexpr const char* kSaveFailedKey = "save_failed_key";
  static constexpr const char* kStartedAfreshKey = "save_started_afresh_key";

  void OnUpdate(float dt) override;
  void OnPause(bool paused) override;

 private:
  static void Tell(const char* key);

  bool toldAfresh_ = false;
  // Whether the player knows of the failure going on; cleared by a save that works again.
  bool toldFailing_ = false;
};
