#pragma once
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "shell/GameConstant.h"
#include "support/UiTap.h"

// A bare context with the game's layers, for dialogs loaded from their layouts.
struct DialogScene {
  engine::Context ctx{{}, {}};
  DialogScene() { GameConstant::RegisterLayers(ctx.GetWorld()); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) ctx.Frame(1 / 60.f);
  }
  void Tap(engine::ui::Button& button) { testing_support::TapOn(ctx, button.GetObject()); }
};
