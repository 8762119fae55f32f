#pragma once
#include <string>

namespace drive {

// Runs the real game on a virtual clock and answers one command a line with one JSON line.
class Driver {
 public:
  std::string Execute(const std::string& line);
};

}  // namespace drive
