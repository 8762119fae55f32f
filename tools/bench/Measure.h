#pragma once
#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench {

// Milliseconds of wall-clock time, one entry a frame.
class FrameTimes {
 public:
  void Add(double ms) { ms_.push_back(ms); }
  // Room for `frames` entries, written once now: a long measure's own list then takes no
  // more memory as it fills, and is not counted as the game's growth.
  void Reserve(size_t frames);
  size_t Count() const { return ms_.size(); }
  double Mean() const;
  double Percentile(double share) const;
  // {"frames", "mean_ms", "p99_ms", "max_ms"}
  nlohmann::json Report() const;

 private:
  std::vector<double> ms_;
};

class Stopwatch {
 public:
  double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
  double Seconds() const { return Ms() / 1000; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// The process's resident memory now and at its peak, in MiB (from /proc/self/status).
double ResidentMb();
double PeakResidentMb();
// Starts the peak over from the memory resident now.
void ResetPeakResident();
// What malloc has handed out and not had back, in MiB: the live heap, apart from the pages
// it keeps.
double LiveHeapMb();
// What malloc has taken from the system, live or free, in MiB.
double HeldHeapMb();

double Round(double value, int digits = 2);

}  // namespace bench
