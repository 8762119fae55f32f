#pragma once
#include <optional>
#include <string>
#include <vector>

// The enemy areas whose activity region the player stands in, in the order entered. The first
// camp, open camp, arena or trial among them is where the player is.
class PlayerAreas {
 public:
  void EnterArea(const std::string& areaID);
  void ExitArea(const std::string& areaID);
  const std::optional<std::string>& CampID() const { return campID_; }
  const std::optional<std::string>& OpenCampID() const { return openCampID_; }
  const std::optional<std::string>& ArenaID() const { return arenaID_; }
  const std::optional<std::string>& EndlessTrialID() const { return endlessTrialID_; }

 private:
  void Refresh();

  std::vector<std::string> areaIDs_;
  std::optional<std::string> campID_;
  std::optional<std::string> openCampID_;
  std::optional<std::string> arenaID_;
  std::optional<std::string> endlessTrialID_;
};
