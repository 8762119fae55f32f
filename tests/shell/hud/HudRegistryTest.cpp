/*
 * Switches parts of the HUD through the UI manager in a running game and reads the result from the
 * scene objects themselves. Visibility is read from canvas groups, whose objects stay active while
 * hidden, or from the active flag, depending on the part. The joystick also depends on the camera,
 * and a last test ties the names of goods to their icons.
 */
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/GoodsType.h"

#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "support/PlayingGame.h"

namespace {

engine::Object& Hud(PlayingGame& play, const char* path) {
  engine::Object* found = play.game->Ctx().GetWorld().FindByPath(path);
  EXPECT_NE(found, nullptr) << path;
  return *found;
}

float Alpha(PlayingGame& play, const char* path) {
  const auto* group = Hud(play, path).Get<engine::ui::CanvasGroup>();
  // Folds two facts into one number: a group at alpha 1 that lets touches through gives -1, so
  // expecting 1.f proves that it is both opaque and touchable.
  return group && group->blocksRaycasts ? group->alpha : -group->alpha;
}

TEST(HudRegistry, TheHudRegistersAndFollowsTheFlagsGivenThroughTheManager) {
  PlayingGame play;
  UIManager& ui = GameCenter::Instance()->GetUIManager();
  ASSERT_NE(ui.GetMainUIPresenter(), nullptr);
  EXPECT_NE(ui.GetGoodsContainerUIPresenter(), nullptr);

  ui.ChangePlayerInfoState(false);
  // The two calls have opposite senses: the state passed is "shown", the flag read back is
  // "hidden".
  EXPECT_TRUE(ui.HidePlayerInfoUI());
  EXPECT_EQ(Alpha(play, "HUD/Top/PlayerInfo"), -0.f);
  ui.ChangePlayerInfoState(true);
  EXPECT_EQ(Alpha(play, "HUD/Top/PlayerInfo"), 1.f);

  ui.SetMainUIVisible(false);
  EXPECT_EQ(Alpha(play, "HUD"), -0.f);
  ui.SetMainUIVisible(true);
  EXPECT_EQ(Alpha(play, "HUD"), 1.f);

  MainUIPresenter& hud = *ui.GetMainUIPresenter();
  hud.SetChallengeProgressVisible(true);
  hud.RefreshArenaProgress("3/10");
  EXPECT_TRUE(Hud(play, "HUD/Top/ArenaProgress").ActiveSelf());
  // The arena progress and the tip island take turns: showing one hides the other, and the end of
  // the challenge brings the island back.
  EXPECT_EQ(Alpha(play, "HUD/Top/TipIsland"), -0.f);
  // The caller passes only the count; the label puts "Wave " in front of it.
  EXPECT_EQ(Hud(play, "HUD/Top/ArenaProgress/Label").Get<engine::ui::Text>()->text, "Wave 3/10");
  hud.SetChallengeProgressVisible(false);
  EXPECT_FALSE(Hud(play, "HUD/Top/ArenaProgress").ActiveSelf());
  EXPECT_EQ(Alpha(play, "HUD/Top/TipIsland"), 1.f);
}

TEST(HudRegistry, TheJoystickShowsOnlyWhileTheCameraFollowsThePlayer) {
  PlayingGame play;
  UIManager& ui = GameCenter::Instance()->GetUIManager();
  engine::ui::Joystick& stick = *ui.GetMainUIPresenter()->VirtualJoystick();
  const engine::Vec2 down{270, 300}, now{370, 300};
  ui.ChangeVirtualJoystickState(true, down, now);
  EXPECT_TRUE(stick.Shown());
  ui.ChangeVirtualJoystickState(false, down, now);
  EXPECT_FALSE(stick.Shown());

  // With the camera on the relic, the same request to show the stick is refused; it works again
  // after ResetCamera, so the refusal doesn't stick.
  CameraHelper::ChangeToRelicView(CameraHelper::CameraRoot());
  ui.ChangeVirtualJoystickState(true, down, now);
  EXPECT_FALSE(stick.Shown());
  CameraHelper::ResetCamera();
  ui.ChangeVirtualJoystickState(true, down, now);
  EXPECT_TRUE(stick.Shown());
}

}  // namespace

namespace {

// Boards, tips and dialogs name goods icons after the goods type; each must find one.
TEST(HudRegistry, EveryKindOfGoodsHasAnIconUnderItsOwnName) {
  PlayingGame play;
  // Walks the enumerators that Boost.Describe knows, so a described goods type added later is
  // checked without a change here. member.name is the identifier as spelled in the code, and that
  // spelling is the icon's key.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GoodsType>>([](auto member) {
    EXPECT_NE(SpriteManager::Instance().GetGoodsIcon(member.name), nullptr) << member.name;
  });
}

}  // namespace
