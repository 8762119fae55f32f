#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Byte helpers the save format and the backend protocol use. Bytes travel in std::string.
// Decoders return nothing for input they cannot read; they never throw on bad data.
class Crypto {
 public:
  // RFC 1952 gzip.
  static std::string GzipCompress(std::string_view data);
  static std::optional<std::string> GzipDecompress(std::string_view gzip, std::size_t maxSize = 64u << 20);

  // Lower-case hex of the MD5 digest.
  static std::string Md5Hex(std::string_view data);
  // Lower-case hex of HMAC-SHA256 over the data with that key.
  static std::string HmacSha256Hex(std::string_view key, std::string_view data);

  // Standard alphabet with padding, no line breaks.
  static std::string Base64Encode(std::string_view data);
  static std::optional<std::string> Base64Decode(std::string_view text);

  // AES-256 in ECB mode with PKCS#7 padding. The key is 32 bytes; another length throws
  // std::invalid_argument. A wrong key or damaged text decrypts to nothing.
  static std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
  static std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);
};

}  // namespace platform
