/*
 * Gathers the reports of both islands in two lists, then reduces each list to one report and
 * compares the two by ratio. Every report must hold the numbers "mean_ms" and "p99_ms".
 */
#include "SideBySide.h"

#include <algorithm>
#include <vector>

#include "Measure.h"

namespace bench {

namespace {

// Answers an element of the list, never an average: of 4, 5, 7 and 9 it gives 7. Standing needs
// this to find its run by an exact match. The list must not be empty, so `runs` must be at least
// 1.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Runs {
  std::vector<nlohmann::json> reports;

  std::vector<double> Of(const char* figure) const {
    std::vector<double> values;
    for (const nlohmann::json& report : reports) values.push_back(report[figure].get<double>());
    return values;
  }
  // The run of the median mean, with every run's mean.
  nlohmann::json Standing() const {
    const double median = Median(Of("mean_ms"));
    nlohmann::json standing = *std::find_if(
        reports.begin(), reports.end(),
        [&](const nlohmann::json& report) { return report["mean_ms"].get<double>() == median; });
    standing["runs_mean_ms"] = Of("mean_ms");
    return standing;
  }
};

}  // namespace

SideBySide PlaySideBySide(int runs, const std::function<nlohmann::json()>& normal,
                          const std::function<nlohmann::json()>& dense) {
  Runs normals, denses;
  for (int run = 0; run < runs; ++run) {
    normals.reports.push_back(normal());
    denses.reports.push_back(dense());
  }
  const auto ratio = [&](const char* figure) {
    // Dense at 5 ms against normal at 4 ms gives 1.25.
    return Round(Median(denses.Of(figure)) / Median(normals.Of(figure)));
  };
  return {normals.Standing(), denses.Standing(), {{"mean", ratio("mean_ms")}, {"p99", ratio("p99_ms")}}};
}

}  // namespace bench
