/*
 * Runs the Google Benchmark cases linked into the program and gathers their results into one JSON
 * object keyed by benchmark name, through a reporter that stores the runs instead of printing
 * them.
 */
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "Measures.h"

namespace bench {

namespace {

// Keeps each registered benchmark's time per iteration and its counters.
class Collect : public benchmark::BenchmarkReporter {
 public:
  // Returning false here would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      nlohmann::json entry{{"iterations", run.iterations},
                           {"ms_per_iteration", Round(run.GetAdjustedRealTime(), 3)}};
      for (const auto& [name, counter] : run.counters) entry[name] = Round(counter.value, 3);
      // A later run of the same name replaces the entry.
      found[run.benchmark_name()] = entry;
    }
  }
  nlohmann::json found = nlohmann::json::object();
};

}  // namespace

nlohmann::json MicroBenchmarks() {
  int argc = 1;
  char name[] = "brisktor-bench";
  char* argv[] = {name, nullptr};
  benchmark::Initialize(&argc, argv);
  Collect collect;
  benchmark::RunSpecifiedBenchmarks(&collect);
  return collect.found;
}

}  // namespace bench
