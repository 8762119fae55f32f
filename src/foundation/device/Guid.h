#pragma once
#include <array>
#include <cstdint>
#include <string>

// A random (version 4) 128-bit identifier.
struct Guid {
  std::array<uint8_t, 16> bytes{};

  // A new one from the side random stream of the run.
  static Guid NewGuid();
  // "0f8fad5b-d9cb-469f-a165-70867728950e"
  std::string ToString() const;
  // The same 32 lower-case hex digits without hyphens.
  std::string ToHex() const;
};
