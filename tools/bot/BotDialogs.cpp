#include "bot/Bot.h"

#include <algorithm>

#include <fmt/format.h>

#include "bot/BotSight.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

namespace bot {

namespace {

// A construction whose dialog the player can have opened stands this near.
constexpr float kDialogReach = 8;
// A nudge is shorter than the door's trigger is deep.
constexpr double kNudge = 0.1;

}  // namespace

// What a dialog on screen asks for: the one the quest needs is used, any other closed.
bool Bot::OnDialog() {
  const bool dead = Showing("GameOverDialog");
  if (dead && !dead_) ++Entry(MainOf(Current()) ? MainOf(Current())->QuestID : "").deaths;
  dead_ = dead;
  if (dead) {
    // Up again where he fell while that is free, else home once the count-down allows it.
    if (!hands_.tap("ReviveButton") && !hands_.tap("HomeButton")) Pass(kLook);
    return true;
  }
  // The wake-up chat wants a tap per bubble.
  if (Showing("EarlyAccessDialog")) {
    if (!hands_.tap("TapArea")) Pass(kLook);
    return true;
  }
  // A won camp or tower pays by the plain button, never the video's.
  for (const char* dialog : {"CampResultDialog", "TowerVictoryDialog"}) {
    if (!Showing(dialog)) continue;
    if (!hands_.tap(std::string(dialog) + "/GetButton")) Pass(kLook);
    return true;
  }
  // A dig the walk came upon is dug out, as a player would: the debris builds a sculpture.
  if (Showing("ExcavateDialog")) {
    if (!hands_.tap("ExcavateDialog/DigButton")) Pass(kLook);
    return true;
  }
  if (Showing("SpecialLootInfoDialog")) {
    if (!hands_.tap("ClaimButton")) Pass(kLook);
    return true;
  }
  if (Showing("ScoringDialog")) {
    if (!hands_.tap("CancelButton")) Pass(kLook);
    return true;
  }
  const Quest* quest = Current();
  const QuestType type = quest ? TypeOf(*quest) : QuestType::CameraMove;
  const std::string param = quest ? ParamOf(*quest) : std::string();
  const bool claim = quest && quest->CurrentQuestStatus() == Status::FinishedAndNeedObtainReward;
  if (Showing("CareerHouseInfoDialog")) {
    const auto* dialog = DialogManager::GetDialog<CareerHouseInfoDialog>();
    const Career career = ConstructionManager::ConsToCareerType(dialog->HouseType());
    bool upgrade = false;
    std::string button = "CloseButton";
    const std::optional<WeaponPick> pick = claim ? std::nullopt : WeaponToUpgrade(type, param);
    if (pick && pick->career == career) {
      button = fmt::format("Weapon{}/WeaponUpgradeButton", pick->slot);
      upgrade = true;
    } else if (!claim &&
               (type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) &&
               param == ConstructionManager::ConsID(career)) {
      button = "HouseUpgradeButton", upgrade = true;
    }
    if (upgrade && ++vainTaps_ > kVainTaps) button = "CloseButton";
    if (!hands_.tap(button)) Pass(kLook);
    return true;
  }
  for (const char* dialog : {"WareHouseUpgradeDialog", "FactoryUpgradeDialog", "StatueInfoDialog"}) {
    if (!Showing(dialog)) continue;
    GameCenter* root = Root();
    const Construction* target =
        root && quest ? root->GetConstructionManager().GetConstructionPresenter(param) : nullptr;
    const bool wanted =
        !claim && target &&
        (type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) &&
        Distance(target->GetObject().Position(), PlayerAt()) < kDialogReach + 6;
    const char* button = wanted && ++vainTaps_ <= kVainTaps ? "UpgradeButton" : "CloseButton";
    if (!hands_.tap(button)) Pass(kLook);
    return true;
  }
  // Anything else that offers to close, closes; the rest passes by itself.
  for (const std::string& name : DialogManager::ShowingDialogNames()) {
    if (name == "ArenaTransitionDialog" || name == "WeakTipDialog") continue;
    if (hands_.tap(name + "/CloseButton") || hands_.tap(name + "/Close")) return true;
  }
  return false;
}

// The button over a warehouse or factory can lie under the HUD's goods list from where the guide
// leads, as a player sees it: he steps towards the house, then to either side, till it comes out.
bool Bot::NudgeToBoard(const std::string& constructionID) {
  GameCenter* root = Root();
  const Construction* target =
      root ? root->GetConstructionManager().GetConstructionPresenter(constructionID) : nullptr;
  if (!target) return false;
  bool showing = false;
  for (const char* button : {"UpgradeBtn", "BoardUpgradeButton"})
    if (const engine::Object* found = target->GetObject().FindDescendant(button))
      showing = showing || found->ActiveInHierarchy();
  if (!showing) return false;
  const engine::Vec3 to = target->GetObject().Position() - PlayerAt();
  const engine::Vec2 toward = engine::SafeNormalize(engine::Vec2(to.x, to.z));
  const int turn = boardNudges_++ % 4;
  const engine::Vec2 way = turn < 2 ? toward : engine::Vec2(-toward.y, toward.x) * (turn == 2 ? 1.f : -1.f);
  hands_.stick(way.x, way.y, kNudge);
  return true;
}

}  // namespace bot
