#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace engine::ui {

class Button;
class CanvasGroup;

// A window over the game on its own canvas: a panel (`window`) over whatever backdrop the
// layout gives, all faded together by the dialog's canvas group. It starts hidden. Open and
// Close move it in and out in one of a few ways, on real time so a paused game still sees
// it; each does nothing when the dialog already is where it leads, and says whether it did
// anything. A close that cuts into an opening carries on from where the opening stood.
// While hidden, or on its way out, the dialog lets taps through to what lies below.
class Dialog : public Component {
 public:
  enum class Entrance {
    Fade,   // the panel at full size, fading in
    Scale,  // the panel growing from nothing with an overshoot while it fades in
  };
  enum class Exit {
    Fade,         // fades out, then the panel hides
    Scale,        // shrinks to nothing while it fades out, then the panel hides
    Immediately,  // gone at once, kept for the next opening
    Destroy,      // gone at once, and destroyed at the end of the frame
  };

  Handle<Object> window;  // the panel that shows, scales and hides
  // Buttons that close the dialog, such as the cross on its corner.
  std::vector<Handle<Button>> closeButtons;
  float openSeconds = 0.2f;
  float closeSeconds = 0.1f;

  bool IsOpen() const { return open_; }
  bool Open(Entrance entrance);
  bool Close(Exit exit);

  void OnCreate() override;

 protected:
  // What the close buttons do: a fade, unless the dialog says otherwise.
  virtual void OnCloseButton() { Close(Exit::Fade); }

 private:
  CanvasGroup& Group();
  void ShowWindow(float scale);
  void HideWindow();

  Tween opening_;
  Tween closing_;
  bool open_ = false;

  BOOST_DESCRIBE_CLASS(Dialog, (Component), (window, closeButtons, openSeconds, closeSeconds), (), ())
};

}  // namespace engine::ui
