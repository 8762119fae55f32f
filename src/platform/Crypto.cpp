/*
 * Compresses, hashes, encrypts and encodes byte strings through zlib and OpenSSL, using
 * std::string as a plain byte buffer. Each call sets up its own library state and shares none with
 * other calls. Malformed input to decompression, decryption or Base64 decoding gives an empty
 * optional, while an AES key of the wrong length throws in both directions.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

namespace {

// zlib's window bits for the gzip wrapper rather than the zlib one.
constexpr int kGzipWindowBits = 15 + 16;

const unsigned char* Bytes(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* Bytes(std::string& data) {
  return reinterpret_cast<unsigned char*>(data.data());
}

// Lets the unique_ptr free the context on every way out of RunAes, including the throws.
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
  // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so a shorter key would be
  // read past its end.
  if (key.size() != 32) {
    throw std::invalid_argument(fmt::format("an AES-256 key has 32 bytes, not {}", key.size()));
  }
  const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                                    encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("AES-256-ECB is not available");
  }
  // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 also become 32. One
  // extra block is therefore always enough.
  std::string out(input.size() + 16, '\0');
  int written = 0;
  int last = 0;
  // The final call writes behind what the update wrote. When decrypting, it fails if the input is
  // not whole 16-byte blocks or the padding is malformed, which gives nullopt.
  if (EVP_CipherUpdate(context.get(), Bytes(out), &written, Bytes(input), static_cast<int>(input.size())) !=
          1 ||
      EVP_CipherFinal_ex(context.get(), Bytes(out) + written, &last) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

std::string Crypto::GzipCompress(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("zlib could not start compressing");
  }
  // The bound is the worst case for this stream's settings, so it has to be asked after the init;
  // it lets a single deflate call finish the job.
  std::string out(deflateBound(&stream, data.size()), '\0');
  // The cast only satisfies zlib's non-const pointer type; the input is not written to.
  stream.next_in = const_cast<Bytef*>(Bytes(data));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = Bytes(out);
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Freed before the result is tested, so the throw below does not leak the stream.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress");
  return out;
}

std::optional<std::string> Crypto::GzipDecompress(std::string_view gzip, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(Bytes(gzip));
  stream.avail_in = static_cast<uInt>(gzip.size());
  std::string out;
  int result = Z_OK;
  char chunk[16384];
  // Input that is cut short ends the loop too: once inflate can make no progress it returns an
  // error instead of Z_OK.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - stream.avail_out);
    // Tested after each chunk, so the output exceeds maxSize by at most 16384 bytes before it is
    // given up, however far the input would expand. Exactly maxSize is accepted.
    if (out.size() > maxSize) result = Z_MEM_ERROR;
  }
  // Bytes left after the end of the gzip stream count as failure, so two gzip members joined
  // together are refused.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

namespace {
// Two digits a byte, with a leading zero (10 becomes "0a"), so the length is fixed: 32 characters
// for MD5 and 64 for SHA-256.
std::string Hex(const unsigned char* digest, unsigned int size) {
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}
}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return Hex(digest, size);
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(), digest,
            &size)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return Hex(digest, size);
}

std::string Crypto::Base64Encode(std::string_view data) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
  std::string out(4 * ((data.size() + 2) / 3), '\0');
  // The encoder also writes a closing zero byte, which lands on the string's own terminator.
  EVP_EncodeBlock(Bytes(out), Bytes(data), static_cast<int>(data.size()));
  return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips surrounding blanks, which we do not accept.
  if (text.size() % 4 != 0 || text.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  if (text.empty()) return std::string();
  std::string decoded(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(decoded), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // It also decodes the padding, as zero bytes.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // "Zg==" decodes to three bytes; dropping the two that stand for padding leaves "f".
  return decoded.substr(0, decoded.size() - padding);
}

std::string Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key) {
  auto cipher = RunAes(plain, key, true);
  if (!cipher) throw std::runtime_error("AES-256-ECB could not encrypt");
  return *cipher;
}

std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key) {
  return RunAes(cipher, key, false);
}

}  // namespace platform
