#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Joystick;
class RectTransform;
class Text;
}  // namespace engine::ui
class WeaponBagPresenter;

// The main HUD: joystick, settings and ride buttons, the player's level with the statue
// icon, the goods counters, the quest panel's slot, the weapon bag's slot and the challenge
// progress line. Features built elsewhere find their button or slot here and wire it.
class MainUIPresenter : public engine::Component {
 public:
  void ChangeMainUIState(bool show);
  void ChangePlayerInfoState(bool show);
  // While a challenge shows its progress, the quest panel steps aside.
  void SetChallengeProgressVisible(bool show);
  void RefreshArenaProgress(const std::string& waves);
  void RefreshPlayerLevel();
  // The ride button shows the dismount picture while riding.
  void ChangedMountIcon(bool isRiding);
  // Shown when `show`; otherwise as the app config's switch says.
  void ChangeRidingBtnState(bool show);
  // Shown, except inside a camp where the app config's switch decides.
  void UpdateMountButton(bool isInCamp);
  void ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos);

  engine::ui::Button* SettingButton() const;
  engine::ui::Button* RidingButton() const;
  engine::ui::Button* WeaponBagButton() const;
  WeaponBagPresenter* WeaponBag() const;
  engine::Object* TipIslandSlot() const;
  // The panels a world board keeps off, as they show on the screen now.
  std::vector<engine::ui::Rect> SidePanelsOnScreen() const;
  engine::ui::Joystick* VirtualJoystick() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetGroupShown(engine::ui::CanvasGroup* group, bool show);
  void OnSettingClicked();
  // Mounts the latest mount, or dismounts.
  void OnRidingClicked();

  engine::Handle<engine::ui::Canvas> canvasScaler;
  engine::Handle<engine::ui::RectTransform> bgImage;
  engine::Handle<engine::ui::CanvasGroup> infoCg;
  engine::Handle<engine::ui::CanvasGroup> mainUICg;
  engine::Handle<engine::ui::CanvasGroup> tipIslandCg;
  engine::Handle<engine::Object> tipIsland;
  engine::Handle<engine::ui::Joystick> virtualJoystick;
  engine::Handle<engine::ui::Button> settingButton;
  engine::Handle<engine::ui::Button> ridingButton;
  engine::Handle<engine::ui::Image> mountIcon;
  std::string ridingSprite;
  std::string unRidingSprite;
  engine::Handle<engine::ui::Button> weaponBagButton;
  engine::Handle<WeaponBagPresenter> weaponBag;
  engine::Handle<engine::ui::Text> playerLevel;
  engine::Handle<engine::ui::Image> statueIcon;
  engine::Handle<engine::Object> arenaUiObj;
  engine::Handle<engine::ui::Text> curArenaProgress;
  std::vector<engine::Handle<engine::Object>> sidePanels;
  bool playerTouch_ = false;

  BOOST_DESCRIBE_CLASS(MainUIPresenter, (engine::Component), (), (),
                       (canvasScaler, bgImage, infoCg, mainUICg, tipIslandCg, tipIsland, virtualJoystick,
                        settingButton, ridingButton, mountIcon, ridingSprite, unRidingSprite, weaponBagButton,
                        weaponBag, playerLevel, statueIcon, arenaUiObj, curArenaProgress, sidePanels))
};
