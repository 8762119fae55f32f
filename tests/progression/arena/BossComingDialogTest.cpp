/*
 * Plays the boss warning through simulated time and reads its light, tint, hint and strip at
 * chosen moments. The layout's values are read before Show; the steps then pass through the flash,
 * the held hint and the fade up to the dialog's release. A second Show during play and a new
 * dialog after the release are tried as well.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/arena/BossComingDialog.h"
#include "shell/dialog/DialogManager.h"
#include "support/DialogScene.h"

namespace {

struct Parts {
  engine::Object* light;
  engine::ui::CanvasGroup* tint;
  engine::Object* hint;
  engine::ui::RectTransform* strip;
};

// The pointers belong to one dialog instance, so a dialog fetched after a release needs its own
// lookup.
Parts PartsOf(BossComingDialog& dialog) {
  engine::Object& root = dialog.GetObject();
  return {root.Find("RedLight"), root.Find("RedBg")->Get<engine::ui::CanvasGroup>(), root.Find("Hint"),
          root.Find("Hint/Strip")->Get<engine::ui::RectTransform>()};
}

TEST(BossComingDialog, FlashesHoldsTheHintAndRemovesItselfAfterThreePointTwoSeconds) {
  DialogScene s;
  BossComingDialog* warning = DialogManager::GetDialog<BossComingDialog>();
  const Parts parts = PartsOf(*warning);
  EXPECT_EQ(parts.light->LocalScale().y, 0) << "the layout holds the start";
  EXPECT_EQ(parts.tint->alpha, 0);
  EXPECT_FALSE(parts.hint->ActiveSelf());
  warning->Show();
  s.Seconds(0.1);
  EXPECT_GT(parts.light->LocalScale().y, 0.3f);
  EXPECT_FALSE(parts.hint->ActiveSelf());
  s.Seconds(0.35);
  EXPECT_TRUE(parts.hint->ActiveSelf());
  EXPECT_FLOAT_EQ(parts.hint->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(parts.tint->alpha, 1);
  EXPECT_FLOAT_EQ(parts.light->LocalScale().y, 0.3f);
  EXPECT_LT(parts.strip->anchoredPosition.x, -50) << "the strip scrolls";
  warning->Show();  // a second warning while one plays changes nothing
  s.Seconds(1.6);
  EXPECT_FALSE(parts.hint->ActiveSelf());
  EXPECT_FLOAT_EQ(parts.tint->alpha, 0);
  EXPECT_TRUE(DialogManager::IsDialogShowing<BossComingDialog>());
  // This reaches 0.1 + 0.35 + 1.6 + 1.2 = 3.25 s after the first Show. Had the second Show, at
  // 0.45 s, restarted the warning, its end would fall at 3.65 s and the dialog would still be
  // loaded here.
  s.Seconds(1.2);
  EXPECT_FALSE(DialogManager::IsDialogLoaded<BossComingDialog>()) << "released at its end";
  BossComingDialog* next = DialogManager::GetDialog<BossComingDialog>();
  next->Show();
  s.Seconds(0.45);
  EXPECT_TRUE(PartsOf(*next).hint->ActiveSelf()) << "a new warning plays in full";
}

}  // namespace
