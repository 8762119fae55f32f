#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

// The tutorial's pointing fingers on the HUD and in dialogs: at most one per guide type,
// taken from a pool and given back to it, and every 0.1 s placed at their spot or withdrawn
// by the rule of their type.
class FingerPresenter : public engine::Component {
 public:
  enum class GuideType {
    ClickGetRewardBtn = 0,
    ChangeWeapon = 1,
    WeaponUpgrade = 2,
    StatueUpgradeInMainTask = 3,
    StatueUpgrade = 4,
    CareerHouseUpgrade = 5,
    ClickTipIsland = 6,
  };
  // The widget a finger of a type points at while it can be seen; null while it cannot.
  using Spot = std::function<engine::Object*()>;

  static constexpr const char* kClickGetRewardBtnFirstTimeKey = "clickGetRewardBtnFirstTime";

  void AddFingerGuide(GuideType guideType, engine::Object* parent);
  bool IsExitFinger(GuideType guideType) const { return curGuideDict.contains(guideType); }
  void RemoveFingerGuide(GuideType guideType);
  // The owner of a spot (the quest panel, a dialog) names it once; a later call replaces it.
  void SetSpot(GuideType guideType, Spot spot);
  engine::Object* FingerOf(GuideType guideType) const;
  size_t IdleFingerCount() const { return pool.size(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Object* GetFinger();
  void ReturnFinger(engine::Object* finger);
  void Tick();
  bool NeedsWithdrawal(GuideType guideType) const;
  void PlaceAt(engine::Object& finger, GuideType guideType);
  static void ShowIf(engine::Object& finger, bool shown);

  // The finger's template.
  std::string fingerObj = "GuideFinger";
  std::deque<engine::Handle<engine::Object>> pool;
  std::map<GuideType, engine::Handle<engine::Object>> curGuideDict;
  std::vector<GuideType> needRemoveList;
  std::map<GuideType, Spot> spots_;

  BOOST_DESCRIBE_CLASS(FingerPresenter, (engine::Component), (), (fingerObj), ())
};

BOOST_DESCRIBE_ENUM(FingerPresenter::GuideType, ClickGetRewardBtn, ChangeWeapon, WeaponUpgrade,
                    StatueUpgradeInMainTask, StatueUpgrade, CareerHouseUpgrade, ClickTipIsland)
