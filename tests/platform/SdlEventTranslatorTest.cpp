/*
 * Feeds hand-made SDL events to the translator and compares the platform events that come out, in
 * order. The helpers fill in a few fields over a zeroed event. The translator remembers held
 * pointers, the background and a quit between events, so a second Feed in one test continues where
 * the first ended.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/SdlEventTranslator.h"

namespace {

using platform::LifecycleEvent;
using platform::PlatformEvent;
using platform::PointerEvent;
using platform::PointerPhase;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class Translator : public testing::Test {
 protected:
  // A 100x200 window drawn at twice the density.
  Translator() { translator.SetSizes(100, 200, 200, 400); }
  std::vector<PlatformEvent> Feed(std::initializer_list<SDL_Event> events) {
    std::vector<PlatformEvent> out;
    for (const SDL_Event& e : events) translator.Translate(e, out);
    return out;
  }
  platform::SdlEventTranslator translator;
};

using Events = std::vector<PlatformEvent>;

TEST_F(Translator, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
  // Positions double and y is flipped, taking the middle of each two-pixel point: (49, 99) gives x
  // = 49 * 2 + 1 = 99 and y = 400 - (99 * 2 + 1) = 201. The moves before the press and after the
  // release give no event, as no button is held.
  EXPECT_EQ(Feed({MouseMove(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), MouseMove(49, 99),
                  MouseButton(SDL_MOUSEBUTTONUP, 99, 199), MouseMove(10, 10)}),
            (Events{PointerEvent{0, PointerPhase::Down, 1, 399}, PointerEvent{0, PointerPhase::Move, 99, 201},
                    PointerEvent{0, PointerPhase::Up, 199, 1}}));
  // Other buttons and touch screens' copies of fingers are not fingers.
  EXPECT_EQ(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                  MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
            Events{});
}

TEST_F(Translator, TouchFingersTakeTheLowestFreeNumber) {
  // Finger positions are fractions of the window, with no half-point added: 0.5 * 200 = 100 and (1
  // - 0.25) * 400 = 300. Finger 77 takes 0 and finger 12 takes 1; once 77 lifts, finger 5 gets the
  // freed 0. Motion from 999, which did not go down, is dropped.
  EXPECT_EQ(
      Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 12, 0, 1),
            Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 5, 1, 0),
            Finger(SDL_FINGERMOTION, 12, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 999, 0, 0)}),
      (Events{PointerEvent{0, PointerPhase::Down, 100, 300}, PointerEvent{1, PointerPhase::Down, 0, 0},
              PointerEvent{0, PointerPhase::Up, 100, 200}, PointerEvent{0, PointerPhase::Down, 200, 400},
              PointerEvent{1, PointerPhase::Move, 50, 200}}));
  // With a finger on 0 and 1, the mouse waits; a new finger takes 2.
  EXPECT_EQ(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), Finger(SDL_FINGERDOWN, 8, 0, 1)}),
            (Events{PointerEvent{2, PointerPhase::Down, 0, 0}}));
}

TEST_F(Translator, MinimisingIsTheBackgroundAndLosingFocusIsNot) {
  EXPECT_EQ(Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_SHOWN)}), Events{});
  EXPECT_EQ(
      Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), Finger(SDL_FINGERDOWN, 3, 0, 0),
            Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_HIDDEN),
            MouseButton(SDL_MOUSEBUTTONUP, 0, 0), Window(SDL_WINDOWEVENT_RESTORED),
            Window(SDL_WINDOWEVENT_SHOWN)}),
      (Events{PointerEvent{0, PointerPhase::Down, 1, 399}, PointerEvent{1, PointerPhase::Down, 0, 400},
              PointerEvent{0, PointerPhase::Cancel, 1, 399}, PointerEvent{1, PointerPhase::Cancel, 0, 400},
              LifecycleEvent::Background, LifecycleEvent::Foreground}));
}

TEST_F(Translator, EveryWayOutGoesToTheBackgroundFirstAndQuitsOnce) {
  for (const SDL_Event& way : {Window(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT), Plain(SDL_APP_TERMINATING)}) {
    // A new translator for each way out, since a quit is remembered and would silence the next
    // one.
    platform::SdlEventTranslator fresh;
    std::vector<PlatformEvent> out;
    fresh.Translate(way, out);
    fresh.Translate(Plain(SDL_QUIT), out);
    fresh.RequestQuit(out);
    EXPECT_EQ(out, (Events{LifecycleEvent::Background, LifecycleEvent::Quit}));
  }
  // Already in the background, quitting does not go there twice.
  EXPECT_EQ(Feed({Plain(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_CLOSE),
                  Window(SDL_WINDOWEVENT_RESTORED)}),
            (Events{LifecycleEvent::Background, LifecycleEvent::Quit}));
}

}  // namespace
