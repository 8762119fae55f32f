/*
 * Derives the player's current area from the ids of the regions entered and not yet left. Entering
 * and leaving both edit the list and then call Refresh, which works out the four optional ids from
 * scratch, so at most one is set.
 */
#include "combat/player/PlayerAreas.h"

#include <algorithm>

#include "foundation/sound/SoundPresenter.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"

void PlayerAreas::EnterArea(const std::string& areaID) {
  // A repeated entry is stored once, so a single exit removes it.
  if (std::find(areaIDs_.begin(), areaIDs_.end(), areaID) == areaIDs_.end()) areaIDs_.push_back(areaID);
  Refresh();
}

void PlayerAreas::ExitArea(const std::string& areaID) {
  const auto it = std::find(areaIDs_.begin(), areaIDs_.end(), areaID);
  if (it == areaIDs_.end()) return;
  // With "Camp1" then "Arena2" entered, leaving "Camp1" makes "Arena2" the current area.
  areaIDs_.erase(it);
  Refresh();
}

void PlayerAreas::Refresh() {
  campID_.reset();
  openCampID_.reset();
  arenaID_.reset();
  endlessTrialID_.reset();
  for (const std::string& id : areaIDs_) {
    // "Camp" is tested before "OpenCamp", as the ids are told apart by their beginnings.
    if (id.starts_with("Camp")) {
      campID_ = id;
    } else if (id.starts_with("OpenCamp")) {
      openCampID_ = id;
      return;
    } else if (id.starts_with("Arena")) {
      arenaID_ = id;
    } else if (id.starts_with("EndlessTrial")) {
      endlessTrialID_ = id;
    } else {
      continue;
    }
    SoundPresenter::Instance()->AutoChangeBGM();
    CameraHelper::ChangeFlowPos(true);
    return;
  }
  SoundPresenter::Instance()->AutoChangeBGM();
  // During a tower fight the camera position is left alone.
  if (!GameCenter::Instance()->GetTowerManager().IsInTowerFighting()) CameraHelper::ChangeFlowPos(false);
}
