#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Measure.h"
#include "engine/core/Math.h"

namespace drive {
class Driver;
}
class PlayerPresenter;

namespace bench {

// The real game on the driver's virtual clock, on one profile (and content folder, if given),
// with the set-up moves the measures share.
class Session {
 public:
  Session(const std::filesystem::path& profile, const std::filesystem::path& content = {}, uint64_t seed = 1);
  ~Session();

  // One driver command; a failed one throws with its error.
  nlohmann::json Do(const std::string& line);
  // While set, every frame's simulation is timed into `times`, whatever command runs it.
  void Time(FrameTimes* times);
  void Frames(int frames);
  // The draw calls and triangles of the picture now (the picture is kept when `file` is given).
  nlohmann::json Shot(const std::string& file = {});
  drive::Driver& Driver() { return *driver_; }

  PlayerPresenter& Hero() const;
  engine::Vec3 HeroAt() const;
  void Teleport(engine::Vec3 at);
  // Walks by the stick until the hero stands within `near` of the point.
  void WalkTo(float x, float z, float near = 1.f, int steps = 40);
  // A warrior with a strong sword, from the hat stand by the statue, on a profile past the tutorial.
  void ArmAsWarrior();
  // The hero's life is not what a measure tries.
  void KeepHale();
  int Enemies() const;

  // Writes the stored quest progress of a player past the tutorial, before the first frame.
  void PastTutorial();

 private:
  std::unique_ptr<drive::Driver> driver_;
  std::filesystem::path shotFile_;
};

}  // namespace bench
