/*
 * Draws 16 bytes from the side random stream, stamps them as a version 4 id, and prints them as
 * hex, with or without hyphens.
 */
#include "foundation/device/Guid.h"

#include <fmt/format.h>

#include "foundation/device/SideRandom.h"

Guid Guid::NewGuid() {
  engine::Random& random = SideRandom::Instance();
  Guid guid;
  // Two 64-bit draws fill the 16 bytes, lowest byte first, so the layout does not depend on the
  // machine's byte order.
  for (std::size_t i = 0; i < guid.bytes.size(); i += 8) {
    const uint64_t word = random.Next();
    for (std::size_t b = 0; b < 8; ++b) guid.bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  guid.bytes[6] = static_cast<uint8_t>((guid.bytes[6] & 0x0f) | 0x40);  // version 4
  guid.bytes[8] = static_cast<uint8_t>((guid.bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return guid;
}

std::string Guid::ToHex() const {
  std::string hex;
  for (const uint8_t byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string Guid::ToString() const {
  const std::string hex = ToHex();
  return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                     hex.substr(16, 4), hex.substr(20));
}
