#pragma once
#include <list>
#include <memory>

namespace engine {
class Tracked;
}

class ITimeControllable;

// Sets the game's time scale to the smallest one asked by the valid registered controllers.
class TimeManager {
 public:
  void Update() { RefreshTimeScale(); }
  void AddTimeController(ITimeControllable* controller);
  void RemoveTimeController(ITimeControllable* controller);
  void ClearRemoveTimeControllers();
  void RefreshTimeScale();
  float CurrentTimeScale() const { return currentTimeScale_; }

 private:
  struct Entry {
    ITimeControllable* controller;
    // Set when the controller is a scene component: it reads null once that is destroyed.
    std::weak_ptr<engine::Tracked*> alive;
    bool tracked;
  };
  static bool IsMissing(const Entry& e);
  std::list<Entry> timeControllerList_;  // newest first
  float currentTimeScale_ = 1;
};
