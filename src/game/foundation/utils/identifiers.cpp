/*
 * Produces identifiers from OpenSSL's random bytes and digests from its MD5. Both kinds of
 * identifier start from the same 16-byte GUID and differ in how it is written out; a failure in
 * OpenSSL throws.
 */
#include "game/foundation/utils/identifiers.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Corvel::Utils::Utils {
namespace {

using Bytes = std::array<unsigned char, 16>;

std::string ToHex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// Six of the 128 bits are fixed, which leaves 122 random ones. A byte 6 of 0xA7 becomes 0x47, and
// a byte 8 of 0xFF becomes 0xBF.
Bytes NewGuid() {
  Bytes guid;
  if (RAND_bytes(guid.data(), guid.size()) != 1) throw std::runtime_error("The system has no random bytes");
  guid[6] = (guid[6] & 0x0F) | 0x40;  // version
  guid[8] = (guid[8] & 0x3F) | 0x80;  // variant
  return guid;
}

}  // namespace

std::string GenerateUid() {
  std::string text = ToHex(NewGuid());
  // These are positions in the finished text, so they must be taken in rising order: 13 is twelve
  // digits plus the dash already inserted.
  for (const size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  return text;
}

std::string CreatShortUID() {
  const Bytes guid = NewGuid();
  std::array<unsigned char, 25> base64;  // 22 digits, "==" and a terminator
  EVP_EncodeBlock(base64.data(), guid.data(), guid.size());
  // Sixteen bytes always encode to 22 digits and two padding signs, so cutting the padding loses
  // nothing.
  std::string text(base64.begin(), base64.begin() + 22);
  std::replace(text.begin(), text.end(), '/', '_');
  std::replace(text.begin(), text.end(), '+', '-');
  return text;
}

std::string MD5Sum(std::string_view strToEncrypt) {
  Bytes digest;
  if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("The system has no MD5");
  }
  return ToHex(digest);
}

}  // namespace Corvel::Utils::Utils
