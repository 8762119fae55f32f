/*
 * Tests the loading, showing and dismissing of dialogs with small dialog types that count their
 * hook calls. FadingDialog stays loaded when dismissed, DestroyingDialog removes itself, and
 * LateDialog is first requested in the middle of a dismissal. Each type has a layout that
 * DialogScene writes as content before it creates the context, and DialogManager loads that layout
 * on the first GetDialog. The tests then step frames, as animations and the removal of destroyed
 * objects need them.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/dialog/BaseDialog.h"
#include "shell/dialog/DialogManager.h"
#include "support/ContentFolder.h"
#include "support/UiTap.h"

// Dialogs of each kind of dismissal, counting their calls.
class CountingDialog : public BaseDialog {
 public:
  int shows = 0;
  int dismissals = 0;
  // Starts outside the range of an alpha, so a hook that never ran cannot be mistaken for one that
  // saw 0.
  float alphaAtShow = -1;
  bool releasedAtDismiss = false;
  // Runs inside the hook, which lets a test load and show another dialog in the middle of a
  // dismissal.
  std::function<void()> onDismiss;

 protected:
  // Reads the alpha while the hook runs, to tell whether it comes before or after the fade. The
  // layout must put a CanvasGroup on the dialog's own object.
  void OnShow() override {
    ++shows;
    alphaAtShow = GetObject().Get<engine::ui::CanvasGroup>()->alpha;
  }
  void OnDismiss() override {
    ++dismissals;
    // Has to be read here, because a destroyed dialog is gone after the next frame.
    releasedAtDismiss = GetObject().IsDestroying();
    if (onDismiss) onDismiss();
  }
  BOOST_DESCRIBE_CLASS(CountingDialog, (BaseDialog), (), (), ())
};

// Fades both ways and keeps its object, so a later GetDialog returns the same instance with its
// counters intact.
class FadingDialog : public CountingDialog {
 public:
  void Show() override { ShowWithFade(); }
  void Dismiss() override { DismissWithFade(); }
  BOOST_DESCRIBE_CLASS(FadingDialog, (CountingDialog), (), (), ())
};

// Destroys its object on dismissal, so the next GetDialog has to load a new instance whose
// counters start at zero.
class DestroyingDialog : public CountingDialog {
 public:
  void Show() override { ShowWithScale(); }
  void Dismiss() override { DismissWithDestroy(); }
  BOOST_DESCRIBE_CLASS(DestroyingDialog, (CountingDialog), (), (), ())
};

// A type nobody has loaded yet when all are being dismissed.
class LateDialog : public FadingDialog {
  BOOST_DESCRIBE_CLASS(LateDialog, (FadingDialog), (), (), ())
};

// The layouts name these types as text, and registration is what lets the loader turn such a name
// into a component.
BRISKTOR_COMPONENT(FadingDialog);
BRISKTOR_COMPONENT(DestroyingDialog);
BRISKTOR_COMPONENT(LateDialog);

namespace {

using engine::Vec2;

// A full-screen backdrop and a panel with a cross, laid out like the game's dialogs.
std::string Layout(const std::string& type) {
  // The type name serves both as the name of the object and as the component to create. The path
  // in closeButtons starts below the dialog, like the one TapCross looks up.
  return R"({"objects": [{"name": ")" + type + R"(", "components": [
      {"type": "Canvas", "sortOrder": 100}, {"type": "CanvasGroup"},
      {"type": ")" +
         type + R"(", "window": "Window", "closeButtons": ["Window/Cross"]}],
    "children": [
      {"name": "Dim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, {"type": "Image"}]},
      {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}],
       "children": [{"name": "Cross", "components": [{"type": "RectTransform", "anchoredPosition": [150, 150],
         "sizeDelta": [80, 80]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";
}

struct DialogScene {
  // Declared before the context so that it is destroyed after it, and the files outlast the
  // context that reads them.
  testing_support::ContentFolder content;
  std::unique_ptr<engine::Context> ctx;
  DialogScene() {
    content.Write("ui/theme", "{}");
    content.Write("ui/FadingDialog", Layout("FadingDialog"));
    content.Write("ui/DestroyingDialog", Layout("DestroyingDialog"));
    content.Write("ui/LateDialog", Layout("LateDialog"));
    ctx = std::make_unique<engine::Context>(platform::Platform{}, content.Options());
    ctx->GetWorld().CreateScene("Game");
  }
  void Frames(int n) {
    // At 60 frames a second, the 15 frames used by the tests are a quarter of a second, enough for
    // a show or dismiss animation to end.
    for (int i = 0; i < n; ++i) ctx->Frame(1 / 60.f);
  }
  void TapCross(BaseDialog& dialog) {
    // The tap is given a way to run frames, since the click is handled while the context advances.
    testing_support::TapOn(*ctx, *dialog.GetObject().Find("Window/Cross"), [this] { Frames(1); });
  }
};

TEST(DialogManager, KeepsOneLiveDialogPerTypeAndReloadsOnesThatDestroyThemselves) {
  DialogScene s;
  // This question does not load the dialog, unlike GetDialog below.
  EXPECT_FALSE(DialogManager::IsDialogLoaded<FadingDialog>());
  FadingDialog* fading = DialogManager::GetDialog<FadingDialog>();
  ASSERT_NE(fading, nullptr);
  EXPECT_EQ(DialogManager::GetDialog<FadingDialog>(), fading);
  engine::Object& parent = DialogManager::DialogParent();
  EXPECT_EQ(fading->GetObject().Parent(), &parent);
  EXPECT_EQ(parent.Tag(), "DialogParent");
  EXPECT_EQ(parent.GetScene(), &s.ctx->GetWorld().PersistentScene());

  // Hidden by fading, it stays loaded and keeps its state.
  fading->Show();
  s.Frames(15);
  fading->Dismiss();
  s.Frames(15);
  EXPECT_TRUE(DialogManager::IsDialogLoaded<FadingDialog>());
  EXPECT_EQ(DialogManager::GetDialog<FadingDialog>(), fading);
  EXPECT_EQ(fading->shows, 1);

  // Dismissed with destroy, the next request is a fresh one, even within the frame.
  DestroyingDialog* first = DialogManager::GetDialog<DestroyingDialog>();
  // The raw pointer must not be followed once the object is gone. The handle can still be asked,
  // and it turns empty after the frame.
  engine::Handle<DestroyingDialog> firstHandle(first);
  first->Show();
  s.Frames(15);
  first->Dismiss();
  // The dismissed dialog stops counting as loaded at once, although its object remains until the
  // frame has run. That is why the two pointers can be compared safely by address.
  EXPECT_FALSE(DialogManager::IsDialogLoaded<DestroyingDialog>());
  DestroyingDialog* second = DialogManager::GetDialog<DestroyingDialog>();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->shows, 0);
  s.Frames(1);
  EXPECT_FALSE(firstHandle);
  EXPECT_EQ(DialogManager::GetDialog<DestroyingDialog>(), second);
  // The faded dialog and the second destroying one. The first has left the parent.
  EXPECT_EQ(parent.Children().size(), 2u);
}

TEST(DialogManager, ShowAndDismissCallTheirHooksOnceAtTheStart) {
  DialogScene s;
  s.ctx->GetClock().SetScale(0);  // dialogs run on real time
  for (const bool destroys : {false, true}) {
    SCOPED_TRACE(destroys ? "destroying" : "fading");
    // The cast gives both branches a common type, which the conditional operator needs.
    CountingDialog* dialog = destroys
                                 ? static_cast<CountingDialog*>(DialogManager::GetDialog<DestroyingDialog>())
                                 : DialogManager::GetDialog<FadingDialog>();
    dialog->Dismiss();  // hidden: nothing happens
    EXPECT_EQ(dialog->dismissals, 0);
    dialog->Show();
    EXPECT_EQ(dialog->shows, 1);
    EXPECT_EQ(dialog->alphaAtShow, 0);  // at once, before the animation
    EXPECT_TRUE(dialog->IsShowing());
    s.Frames(2);
    // Asked again while the opening animation is still running: the call is ignored and the hook
    // does not run twice.
    dialog->Show();
    EXPECT_EQ(dialog->shows, 1);
    s.Frames(15);
    EXPECT_FLOAT_EQ(dialog->GetObject().Get<engine::ui::CanvasGroup>()->alpha, 1);
    dialog->Dismiss();
    // The second call finds the dialog no longer showing and does nothing. No frame may run before
    // the checks below, as the destroying dialog can still be read until then.
    dialog->Dismiss();
    EXPECT_EQ(dialog->dismissals, 1);
    // A destroying dismissal calls back once the dialog has been released.
    EXPECT_EQ(dialog->releasedAtDismiss, destroys);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(DialogManager::IsAnyDialogShowing());
    // Lets the destroyed dialog go, or the fade finish, before the next round.
    s.Frames(2);
  }
}

TEST(DialogManager, ACrossThatDestroysItsOwnDialogMidClickIsSafe) {
  DialogScene s;
  DestroyingDialog* dialog = DialogManager::GetDialog<DestroyingDialog>();
  bool laterListener = false;
  // A further listener on the same button must still be called, even though the click destroys the
  // dialog that owns the button.
  dialog->GetObject().Find("Window/Cross")->Get<engine::ui::Button>()->AddListener([&] {
    laterListener = true;
  });
  dialog->Show();
  s.Frames(15);
  s.TapCross(*dialog);
  EXPECT_TRUE(laterListener);
  EXPECT_FALSE(DialogManager::IsDialogLoaded<DestroyingDialog>());
  EXPECT_TRUE(DialogManager::DialogParent().Children().empty());
}

TEST(DialogManager, SkipsDeadDialogsAndWalksASnapshotWhenDismissingAll) {
  DialogScene s;
  FadingDialog* fading = DialogManager::GetDialog<FadingDialog>();
  DestroyingDialog* destroying = DialogManager::GetDialog<DestroyingDialog>();
  fading->Show();
  destroying->Show();
  s.Frames(15);

  // The names come in the order in which the dialogs were shown.
  EXPECT_EQ(DialogManager::ShowingDialogNames(),
            (std::vector<std::string>{"FadingDialog", "DestroyingDialog"}));

  // Destroyed from outside while showing: neither counted as showing nor dismissed.
  destroying->GetObject().Destroy();
  // The faded dialog alone keeps this true. The destroyed one drops out at once, before a frame
  // has run.
  EXPECT_TRUE(DialogManager::IsAnyDialogShowing());
  EXPECT_EQ(DialogManager::ShowingDialogNames(), std::vector<std::string>{"FadingDialog"});
  fading->Dismiss();
  EXPECT_FALSE(DialogManager::IsAnyDialogShowing());
  s.Frames(1);
  EXPECT_FALSE(DialogManager::IsAnyDialogShowing());

  // A dismissal that loads and shows another dialog while all are being dismissed.
  LateDialog* next = nullptr;
  fading->Show();
  // The dismissal calls this while DismissAllDialog is still walking its list, so showing another
  // dialog here must not disturb the walk.
  fading->onDismiss = [&] {
    next = DialogManager::GetDialog<LateDialog>();
    next->Show();
  };
  DialogManager::DismissAllDialog();
  ASSERT_NE(next, nullptr);
  // One dismissal from the direct call earlier and one from this walk.
  EXPECT_EQ(fading->dismissals, 2);
  EXPECT_TRUE(next->IsShowing());  // it came after the walk began
  EXPECT_TRUE(DialogManager::IsAnyDialogShowing());
  // The new walk takes in the late dialog. The fading one is already hidden, so its hook does not
  // run again and load anything more.
  DialogManager::DismissAllDialog();
  EXPECT_FALSE(DialogManager::IsAnyDialogShowing());
  EXPECT_EQ(next->dismissals, 1);
}

}  // namespace
