#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The request signature ("jms"): one function of the salt s, the id u and its length l, the
// time t and the app's number st. The client signs with it and the backend checks with the
// same function. The game's own: s as 8 hex digits, then HMAC-SHA256 of "s|u|l|t|st" under
// the operator's secret; without a secret, empty text, so no signature is sent.
class RequestSignature {
 public:
  using Function =
      std::function<std::string(uint32_t s, const std::string& u, int32_t l, int64_t t, int64_t st)>;

  // The game's signature under `secret`.
  static Function WithSecret(std::string secret);
  // l for an id: its length in UTF-16 code units.
  static int32_t LengthOf(std::string_view u);
  // The salt a signature of the game's form begins with.
  static std::optional<uint32_t> SaltOf(std::string_view signature);

  // What the running game signs with: WithSecret of the operator's secret unless replaced.
  static const Function& Current();
  static void Replace(Function function);
};
