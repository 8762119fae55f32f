/*
 * Drives the main HUD: it wires the setting and ride buttons, shows or hides its groups, and
 * writes level, arena progress and icons into the widgets its handles point to. OnCreate registers
 * the presenter with UIManager, through which other code then reaches it, and OnStart sets the
 * first state, including the player-info flag UIManager kept. After that the display changes
 * through direct calls, button clicks and the statue-level notification. Widgets are looked up
 * through handles at each use and skipped when absent, so callers of the accessors must also
 * expect null.
 */
#include "shell/hud/MainUIPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/mount/MountManager.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/WeaponBagPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/I18N.h"
#include "foundation/utility/ScreenUtils.h"
#include "services/analytics/Tracker.h"
#include "services/config/AppConfigManager.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/SettingDialog.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/KeepInView.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(MainUIPresenter);

namespace {
// How far the status bar may reach into the HUD before it moves down.
constexpr float kTopInsetAllowance = 50;
}  // namespace

engine::ui::Button* MainUIPresenter::SettingButton() const {
  return settingButton.Get();
}

engine::ui::Button* MainUIPresenter::RidingButton() const {
  return ridingButton.Get();
}

engine::ui::Button* MainUIPresenter::WeaponBagButton() const {
  return weaponBagButton.Get();
}

WeaponBagPresenter* MainUIPresenter::WeaponBag() const {
  return weaponBag.Get();
}

engine::Object* MainUIPresenter::TipIslandSlot() const {
  return tipIsland.Get();
}

// Measured afresh at each call, since panels move and fade. Missing panels and those that draw
// nothing are left out, so the result can be shorter than sidePanels and its indexes don't match.
std::vector<engine::ui::Rect> MainUIPresenter::SidePanelsOnScreen() const {
  std::vector<engine::ui::Rect> shown;
  for (const engine::Handle<engine::Object>& panel : sidePanels)
    if (const engine::Object* object = panel.Get())
      if (const std::optional<engine::ui::Rect> rect = KeepInView::DrawnOnScreen(*object))
        shown.push_back(*rect);
  return shown;
}

engine::ui::Joystick* MainUIPresenter::VirtualJoystick() const {
  return virtualJoystick.Get();
}

void MainUIPresenter::OnCreate() {
  if (engine::ui::RectTransform* top = bgImage.Get()) {
    // Only the part beyond the allowance moves the bar: 80 outside the canvas lowers it by 30,
    // while 50 or less leaves it in place.
    const float inset =
        std::max(0.f, ScreenUtils::GetCanvasOutsideTop(canvasScaler.Get()) - kTopInsetAllowance);
    top->anchoredPosition.y -= inset;
  }
  if (GameCenter* root = GameCenter::Instance()) root->GetUIManager().SetMainUIPresenter(this);
  if (engine::ui::Button* button = settingButton.Get()) button->AddListener([this] { OnSettingClicked(); });
  if (engine::ui::Button* button = ridingButton.Get()) button->AddListener([this] { OnRidingClicked(); });
  // The callback holds a bare this, so the observer must be removed before the presenter goes;
  // OnDestroy does that with the same observer and name.
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::StatueLevelChanged,
                                                  [this] { RefreshPlayerLevel(); });
}

void MainUIPresenter::OnStart() {
  ChangedMountIcon(false);
  RefreshPlayerLevel();
  // The flag may have been set before this HUD existed, when UIManager could only store it.
  // Without a GameCenter the block is shown.
  const bool hideInfo = GameCenter::IsNotNull() && GameCenter::Instance()->GetUIManager().HidePlayerInfoUI();
  ChangePlayerInfoState(!hideInfo);
}

void MainUIPresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::StatueLevelChanged);
}

void MainUIPresenter::OnSettingClicked() {
  GameHelper::PlayClickSoundAndVibration();
  if (SettingDialog* dialog = DialogManager::GetDialog<SettingDialog>()) dialog->Show();
}

void MainUIPresenter::OnRidingClicked() {
  GameHelper::PlayClickSoundAndVibration();
  GameCenter* root = GameCenter::Existing();
  PlayerPresenter* player = CurrentPlayer();
  // Without a player the click still sounds, but nothing is tracked and the icon stays as it is.
  if (!player) return;
  Tracker::Send("game", "main_ui", "clicked_ride_button", std::nullopt, GameHelper::CurrentProgressDict());
  if (player->IsRiding())
    player->StopRiding();
  else
    player->StartRiding(root->GetMountManager().LatestMountID());
  // The state is read again after the call, so the picture shows whether the player really rides
  // and not what the click asked for.
  ChangedMountIcon(player->IsRiding());
}

// Hides by fading and switching off input, while the object itself stays active. The three values
// move together: with alpha alone, an invisible group could still take touches. A panel faded this
// way also drops out of SidePanelsOnScreen, because DrawnOnScreen counts group alpha, so world
// boards no longer avoid it.
void MainUIPresenter::SetGroupShown(engine::ui::CanvasGroup* group, bool show) {
  if (!group) return;
  group->alpha = show ? 1.f : 0.f;
  group->interactable = show;
  group->blocksRaycasts = show;
}

void MainUIPresenter::ChangeMainUIState(bool show) {
  SetGroupShown(mainUICg.Get(), show);
}

void MainUIPresenter::ChangePlayerInfoState(bool show) {
  SetGroupShown(infoCg.Get(), show);
}

// The two displays are opposites, switched in one call so that they never both stay on. The quest
// panel is only faded and keeps its object active; the progress object is activated or
// deactivated.
void MainUIPresenter::SetChallengeProgressVisible(bool show) {
  SetGroupShown(tipIslandCg.Get(), !show);
  if (engine::Object* progress = arenaUiObj.Get()) progress->SetActive(show);
}

void MainUIPresenter::RefreshArenaProgress(const std::string& waves) {
  if (engine::ui::Text* text = curArenaProgress.Get())
    text->SetText(fmt::format("{0} {1}", I18N::Text("progress_hint_key"), waves));
}

void MainUIPresenter::RefreshPlayerLevel() {
  // Level 1 stands in when there is no GameCenter to ask.
  const int level =
      GameCenter::IsNotNull() ? GameCenter::Instance()->GetConstructionManager().PlayerLevel() : 1;
  if (engine::ui::Text* text = playerLevel.Get()) text->SetText(std::to_string(level));
  // A new picture comes every five levels: 0 to 4 give Statue_1, 12 gives 12 / 5 + 1 = 3, and 30
  // to 34 give Statue_7, where it stays from 35 on.
  const std::string name = level < 35 ? fmt::format("Statue_{0}", level / 5 + 1) : "Statue_7";
  // When no sprite has that name, the icon keeps its present picture and isn't blanked.
  if (engine::ui::Image* icon = statueIcon.Get())
    if (auto sprite = SpriteManager::Instance().GetFunctionIcons(name)) icon->SetSprite(sprite);
}

void MainUIPresenter::ChangedMountIcon(bool isRiding) {
  if (engine::ui::Image* icon = mountIcon.Get()) icon->SetSprite(isRiding ? unRidingSprite : ridingSprite);
}

void MainUIPresenter::ChangeRidingBtnState(bool show) {
  if (engine::ui::Button* button = ridingButton.Get())
    button->GetObject().SetActive(show || AppConfigManager::Instance().SHMS());
}

void MainUIPresenter::UpdateMountButton(bool isInCamp) {
  ChangeRidingBtnState(!isInCamp);
}

// UIManager clears show when the camera isn't following the player, so a touch at such a time
// arrives here as a hide.
void MainUIPresenter::ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos,
                                                 engine::Vec2 mousePos) {
  // Before the first touch the joystick keeps its resting place and its hint; after it, the
  // stick shows only under a finger, so no hint plays behind a held or lifted one.
  if (show) playerTouch_ = true;
  // Hides are ignored until the first show. playerTouch_ is not set back afterwards, so the
  // resting look doesn't return during this presenter's life.
  if (!playerTouch_) return;
  engine::ui::Joystick* joystick = virtualJoystick.Get();
  if (!joystick) return;
  joystick->ChangeState(show, mouseDownPos, mousePos);
  if (engine::ui::RectTransform* base = joystick->base.Get()) base->GetObject().SetActive(show);
}
