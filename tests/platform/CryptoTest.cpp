/*
 * Compares hashing, encoding, encryption and compression with fixed reference results, then checks
 * how bad input is turned down. Reversible operations are also run both ways, so that an encoder
 * and decoder sharing one mistake would still fail against the fixed values. Unusable data gives
 * an empty optional, whereas a key of the wrong length throws.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Crypto.h"

namespace {

using platform::Crypto;

// Takes two digits per byte, so "6bc1" becomes the bytes 0x6b and 0xc1. An odd last digit would be
// dropped, and text that is not hex makes std::stoi throw.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

TEST(Crypto, Md5MatchesKnownDigests) {
  EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Crypto, HmacMatchesTheStandardVectors) {
  EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // SHA-256 works on 64-byte blocks, and HMAC first hashes a longer key. This key of 131 bytes
  // takes that path; the four-byte one above does not.
  EXPECT_EQ(Crypto::HmacSha256Hex(std::string(131, '\xaa'),
                                  "Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Crypto, Base64MatchesTheStandardVectorsBothWays) {
  // One, two and three bytes in the last group give two, one and no padding signs. The last entry
  // yields both "/" and "+", and needs its explicit length because a C string would end at the
  // leading zero.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Crypto::Base64Encode(plain), encoded);
    EXPECT_EQ(Crypto::Base64Decode(encoded), plain) << encoded;
  }
}

TEST(Crypto, Base64RefusesWhatIsNotBase64) {
  // In turn: incomplete padding, a character outside the alphabet, a line break and a leading
  // space. The decoder skips none of them.
  for (const char* bad : {"Zg=", "Zm9v!A==", "Zm9v\nYmFy", " Zm9v"})
    EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}

TEST(Crypto, AesMatchesTheNistVectorAndPadsWithPkcs7) {
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string block = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = Crypto::AesEcbEncrypt(block, key);
  ASSERT_EQ(cipher.size(), 32u) << "a whole block of plain text gains a whole block of padding";
  // ECB encrypts each block by itself, so the first 16 bytes match the vector whatever the padding
  // block holds.
  EXPECT_EQ(cipher.substr(0, 16), FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8"));
  EXPECT_EQ(Crypto::AesEcbDecrypt(cipher, key), block);

  for (const std::string plain : {"", "x", "fifteen bytes!!", "a save of the island, longer than a block"}) {
    const std::string sealed = Crypto::AesEcbEncrypt(plain, key);
    // Padding always adds 1 to 16 bytes: lengths 0, 1 and 15 give 16, and the 41-byte text gives
    // (2 + 1) * 16 = 48.
    EXPECT_EQ(sealed.size(), (plain.size() / 16 + 1) * 16);
    EXPECT_EQ(Crypto::AesEcbDecrypt(sealed, key), plain);
  }
}

TEST(Crypto, AesRefusesBadKeysAndDamagedText) {
  const std::string key(32, 'k');
  EXPECT_THROW(Crypto::AesEcbEncrypt("x", "short"), std::invalid_argument);
  const std::string sealed = Crypto::AesEcbEncrypt("gold=100", key);
  EXPECT_EQ(Crypto::AesEcbDecrypt(sealed.substr(0, 15), key), std::nullopt);
  // A wrong key usually leaves broken padding, but the padding may look right by chance, so the
  // check only demands that the original text does not come back.
  EXPECT_NE(Crypto::AesEcbDecrypt(sealed, std::string(32, 'K')), std::optional<std::string>("gold=100"));
}

TEST(Crypto, GzipReadsStandardFilesAndRoundTrips) {
  // "hello, island" as the gzip tool writes it.
  const unsigned char made[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb,
                                0x48, 0xcd, 0xc9, 0xc9, 0xd7, 0x51, 0xc8, 0x2c, 0xce, 0x49, 0xcc,
                                0x4b, 0x01, 0x00, 0x11, 0x7a, 0x13, 0x80, 0x0d, 0x00, 0x00, 0x00};
  // The size is passed explicitly because the data contains zero bytes.
  EXPECT_EQ(Crypto::GzipDecompress(std::string(reinterpret_cast<const char*>(made), sizeof made)),
            "hello, island");

  std::string big;
  for (int i = 0; i < 20000; ++i) big += fmt::format("tree {} ", i);
  for (const std::string& data : {std::string(), std::string("a"), big}) {
    const std::string packed = Crypto::GzipCompress(data);
    // A gzip header takes at least 10 bytes and the trailer 8, so even empty input cannot pack
    // into fewer than 18.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed.substr(0, 3), "\x1f\x8b\x08") << "gzip magic and deflate";
    EXPECT_EQ(Crypto::GzipDecompress(packed), data);
  }
}

TEST(Crypto, GzipRefusesDamagedTruncatedAndOversizedData) {
  const std::string packed = Crypto::GzipCompress(std::string(100000, 'z'));
  std::string flipped = packed;
  // The trailer is four CRC bytes followed by four length bytes, so the sixth byte from the end
  // belongs to the CRC.
  flipped[flipped.size() - 6] ^= 0x55;  // the CRC
  EXPECT_EQ(Crypto::GzipDecompress(flipped), std::nullopt);
  EXPECT_EQ(Crypto::GzipDecompress(packed.substr(0, packed.size() - 1)), std::nullopt);
  EXPECT_EQ(Crypto::GzipDecompress(packed + "trailing"), std::nullopt);
  EXPECT_EQ(Crypto::GzipDecompress("not gzip at all"), std::nullopt);
  // The second argument caps the unpacked size: 100000 bytes against a limit of 1000 gives
  // nothing, not a shortened text.
  EXPECT_EQ(Crypto::GzipDecompress(packed, 1000), std::nullopt);
}

}  // namespace
