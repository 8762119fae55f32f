/*
 * Turns recorded frame times into a short report and reads the process's memory use, from Linux's
 * status file for resident memory and from the C library's allocator for the heap.
 */
#include "Measure.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

namespace bench {

// Growing and shrinking back leaves the recorded times as they were but keeps the capacity, so
// adding up to that many frames later allocates nothing.
void FrameTimes::Reserve(size_t frames) {
  const size_t kept = ms_.size();
  ms_.resize(std::max(kept, frames));
  ms_.resize(kept);
}

double FrameTimes::Mean() const {
  return ms_.empty() ? 0 : std::accumulate(ms_.begin(), ms_.end(), 0.0) / static_cast<double>(ms_.size());
}

double FrameTimes::Percentile(double share) const {
  if (ms_.empty()) return 0;
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  // Takes the nearest rank: half of 5 values is 2.5, rounded up to 3, so index 2, the middle one.
  const auto at = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(at, sorted.size() - 1)];
}

nlohmann::json FrameTimes::Report() const {
  return {{"frames", Count()},
          {"mean_ms", Round(Mean(), 3)},
          {"p99_ms", Round(Percentile(0.99), 3)},
          {"max_ms", Round(Percentile(1), 3)}};
}

namespace {

// A "VmRSS:  1234 kB" line of /proc/self/status.
double StatusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

}  // namespace

double ResidentMb() {
  return StatusMb("VmRSS");
}

double PeakResidentMb() {
  return StatusMb("VmHWM");
}

void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

double LiveHeapMb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

double HeldHeapMb() {
  const struct mallinfo2 info = mallinfo2();
  // Arena also counts freed blocks the allocator has kept, which LiveHeapMb leaves out.
  return static_cast<double>(info.arena + info.hblkhd) / (1024 * 1024);
}

double Round(double value, int digits) {
  const double scale = std::pow(10, digits);
  // With two digits, 2.346 becomes 234.6, then 235, then 2.35.
  return std::round(value * scale) / scale;
}

}  // namespace bench
