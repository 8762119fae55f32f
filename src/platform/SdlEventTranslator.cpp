/*
 * Turns each SDL event into zero or more platform events, appended to the caller's list in order.
 * Pointer events pass through Mouse or Touch, which scale the position, flip y and keep track of
 * what is held. Window and app events pass through ToBackground, ToForeground and RequestQuit,
 * which drop repeats, so the listener sees strict changes of state. SetSizes must have run before
 * positions mean anything, and again after each resize.
 */
#include "platform/SdlEventTranslator.h"

#include <SDL.h>

namespace platform {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // Sizes of zero are raised to 1, which keeps the divisions below defined. A window 800 units
  // wide with a surface of 1600 pixels gives a scaleX_ of 2.
  pixelWidth_ = std::max(1, pixelWidth);
  pixelHeight_ = std::max(1, pixelHeight);
  scaleX_ = static_cast<float>(pixelWidth_) / static_cast<float>(std::max(1, windowWidth));
  scaleY_ = static_cast<float>(pixelHeight_) / static_cast<float>(std::max(1, windowHeight));
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
  // Quit is the last event ever given out; whatever SDL still has queued is ignored.
  if (quit_) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's copy of a finger as a mouse is dropped: the finger itself comes too.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      Mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.x,
            event.button.y, out);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Mouse(PointerPhase::Move, event.motion.x, event.motion.y, out);
      return;
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window from 0 to 1, so Touch scales by the
      // surface size and not by scaleX_ and scaleY_.
      Touch(PointerPhase::Down, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, out);
      return;
    case SDL_FINGERMOTION:
      Touch(PointerPhase::Move, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, out);
      return;
    case SDL_FINGERUP:
      Touch(PointerPhase::Up, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, out);
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          ToBackground(out);
          return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          ToForeground(out);
          return;
        case SDL_WINDOWEVENT_CLOSE:
          RequestQuit(out);
          return;
        default:
          // Losing the focus is not going to the background: the game stays on screen.
          return;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      ToBackground(out);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      ToForeground(out);
      return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      RequestQuit(out);
      return;
    default:
      return;
  }
}

// When the app is already in the background, only Quit is added, since ToBackground then does
// nothing.
void SdlEventTranslator::RequestQuit(std::vector<PlatformEvent>& out) {
  if (quit_) return;
  ToBackground(out);
  out.emplace_back(LifecycleEvent::Quit);
  quit_ = true;
}

void SdlEventTranslator::ToBackground(std::vector<PlatformEvent>& out) {
  if (background_) return;
  // Fingers held when the app leaves the screen are let go of, as on a phone.
  if (mouseDown_) out.emplace_back(PointerEvent{0, PointerPhase::Cancel, mouseX_, mouseY_});
  // Forgetting the fingers here also means that a late move or release of one of them finds no
  // entry and is dropped after the return to the foreground.
  for (const auto& [id, held] : touches_) {
    out.emplace_back(PointerEvent{held.finger, PointerPhase::Cancel, held.x, held.y});
  }
  mouseDown_ = false;
  touches_.clear();
  out.emplace_back(LifecycleEvent::Background);
  background_ = true;
}

void SdlEventTranslator::ToForeground(std::vector<PlatformEvent>& out) {
  if (!background_) return;
  out.emplace_back(LifecycleEvent::Foreground);
  background_ = false;
}

void SdlEventTranslator::Mouse(PointerPhase phase, int x, int y, std::vector<PlatformEvent>& out) {
  if (background_) return;
  if (phase == PointerPhase::Down) {
    // Finger 0 may be a real finger already; the mouse waits for it.
    if (mouseDown_ || FreeFinger() != 0) return;
    // Set only once finger 0 is known to be free; a press that was refused leaves it false, so its
    // moves and release are dropped too.
    mouseDown_ = true;
  } else if (!mouseDown_) {
    return;  // moving without a button is hovering, which a touch screen has not
  }
  if (phase == PointerPhase::Up) mouseDown_ = false;
  // SDL gives the pixel's index; the finger is at its centre.
  mouseX_ = (static_cast<float>(x) + 0.5f) * scaleX_;
  // On a surface 600 pixels high at scale 1, row 0 gives 599.5 and row 599 gives 0.5.
  mouseY_ = static_cast<float>(pixelHeight_) - (static_cast<float>(y) + 0.5f) * scaleY_;
  out.emplace_back(PointerEvent{0, phase, mouseX_, mouseY_});
}

void SdlEventTranslator::Touch(PointerPhase phase, int64_t id, float x, float y,
                               std::vector<PlatformEvent>& out) {
  if (background_) return;
  const float px = x * static_cast<float>(pixelWidth_);
  // SDL counts y from the top: 0.25 on a surface 800 pixels high becomes 600.
  const float py = (1 - y) * static_cast<float>(pixelHeight_);
  auto it = touches_.find(id);
  if (phase == PointerPhase::Down) {
    if (it != touches_.end()) return;
    // FreeFinger runs before the entry exists, so the new finger does not count itself as taken.
    // The number then stays the same until release.
    it = touches_.emplace(id, Held{FreeFinger(), px, py}).first;
  } else if (it == touches_.end()) {
    return;
  }
  it->second.x = px;
  it->second.y = py;
  out.emplace_back(PointerEvent{it->second.finger, phase, px, py});
  // Erased last, because the event above still needs the finger's number. From here on the number
  // can be given to the next finger.
  if (phase == PointerPhase::Up) touches_.erase(it);
}

int SdlEventTranslator::FreeFinger() const {
  // Ends because only finitely many fingers are held. With the mouse down and touches on 1 and 3,
  // the answer is 2.
  for (int finger = 0;; ++finger) {
    bool taken = finger == 0 && mouseDown_;
    for (const auto& [id, held] : touches_) taken |= held.finger == finger;
    if (!taken) return finger;
  }
}

}  // namespace platform
