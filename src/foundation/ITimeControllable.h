#pragma once

// Something that asks for a slower game clock while it is valid (the camera close-up).
class ITimeControllable {
 public:
  virtual ~ITimeControllable() = default;
  virtual bool IsValid() = 0;
  virtual float GetTimeScale() = 0;
};
