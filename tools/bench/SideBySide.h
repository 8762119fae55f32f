#pragma once
#include <functional>

#include <nlohmann/json.hpp>

namespace bench {

// One measure on the normal island and on the dense one. Frame times on a shared or virtual
// machine move by a tenth to a third from one run to the next, so a single run of each says
// little about their ratio: each island is played `runs` times, turn about, the run of the median
// mean stands for it (with every run's mean beside it), and the ratio is taken between medians.
struct SideBySide {
  nlohmann::json normal, dense, ratio;
};

SideBySide PlaySideBySide(int runs, const std::function<nlohmann::json()>& normal,
                          const std::function<nlohmann::json()>& dense);

}  // namespace bench
