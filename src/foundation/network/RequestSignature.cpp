/*
 * Makes the signing function, keeps the one in use and reads the salt back out of a signature. The
 * function lives in a Slot of the current engine context: Current fills it on first use from the
 * operator settings, and Replace overwrites it.
 */
#include "foundation/network/RequestSignature.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Context.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/Crypto.h"

namespace {

struct Slot {
  RequestSignature::Function function;
};

}  // namespace

RequestSignature::Function RequestSignature::WithSecret(std::string secret) {
  // The closure owns its secret, so a later change of the settings does not reach a function
  // already made.
  return [secret = std::move(secret)](uint32_t s, const std::string& u, int32_t l, int64_t t,
                                      int64_t st) -> std::string {
    if (secret.empty()) return {};
    return fmt::format(
        "{:08x}{}", s,
        platform::Crypto::HmacSha256Hex(secret, fmt::format("{}|{}|{}|{}|{}", s, u, l, t, st)));
  };
}

int32_t RequestSignature::LengthOf(std::string_view u) {
  int32_t units = 0;
  for (const char c : u) {
    // Unsigned, or the comparison with 0xf0 would fail where char is signed. "a", "é" and a
    // four-byte emoji count 1 + 1 + 2 = 4.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xc0) == 0x80) continue;  // a continuation byte adds nothing
    units += byte >= 0xf0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

std::optional<uint32_t> RequestSignature::SaltOf(std::string_view signature) {
  if (signature.size() < 8) return std::nullopt;
  uint32_t salt = 0;
  const auto [end, error] = std::from_chars(signature.data(), signature.data() + 8, salt, 16);
  // Parsing stops without an error at the first character that is no hex digit, so the end is
  // checked too: "12xy5678" reads 0x12 but is refused.
  if (error != std::errc() || end != signature.data() + 8) return std::nullopt;
  return salt;
}

const RequestSignature::Function& RequestSignature::Current() {
  Slot& slot = engine::Context::Current().Single<Slot>();
  // An empty function counts as not set, so after Replace with an empty one the next call builds
  // from the settings again.
  if (!slot.function) slot.function = WithSecret(OperatorSettings::Current().signatureSecret);
  return slot.function;
}

void RequestSignature::Replace(Function function) {
  engine::Context::Current().Single<Slot>().function = std::move(function);
}
