#include "shell/hud/MainUIPresenter.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "shell/GameCenter.h"
#include "shell/hud/UIManager.h"

BRISKTOR_COMPONENT(MainUIPresenter);

void MainUIPresenter::OnCreate() {
  engine::Object& hud = Ctx().GetUi().Open(layout, &GetObject());
  virtualJoystick_ = hud.GetInChildren<engine::ui::Joystick>(true);
  if (GameCenter* root = GameCenter::Instance()) root->GetUIManager().SetMainUIPresenter(this);
}

void MainUIPresenter::ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos,
                                                 engine::Vec2 mousePos) {
  if (engine::ui::Joystick* joystick = virtualJoystick_.Get())
    joystick->ChangeState(show, mouseDownPos, mousePos);
}
