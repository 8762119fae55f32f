#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/PlatformEvent.h"

union SDL_Event;

namespace platform {

// Turns SDL's events into the platform's: fingers in surface pixels from the bottom left, and a
// phone's lifecycle (minimised is the background; closing goes to the background, then quits).
class SdlEventTranslator {
 public:
  // The window's size in SDL's units and its drawn surface's in pixels (more on dense displays).
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
  // Closing, a signal, the system ending the app.
  void RequestQuit(std::vector<PlatformEvent>& out);

 private:
  void ToBackground(std::vector<PlatformEvent>& out);
  void ToForeground(std::vector<PlatformEvent>& out);
  void Mouse(PointerPhase phase, int x, int y, std::vector<PlatformEvent>& out);
  void Touch(PointerPhase phase, int64_t id, float x, float y, std::vector<PlatformEvent>& out);
  int FreeFinger() const;

  float scaleX_ = 1;
  float scaleY_ = 1;
  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  bool background_ = false;
  bool quit_ = false;
  bool mouseDown_ = false;
  // Where each held finger was last, by SDL's finger id.
  struct Held {
    int finger;
    float x;
    float y;
  };
  std::map<int64_t, Held> touches_;
  float mouseX_ = 0;
  float mouseY_ = 0;
};

}  // namespace platform
