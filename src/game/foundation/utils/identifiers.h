// Random identifiers and digests.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Utils::Utils {

// A version 4 GUID of 36 characters. These come from the system's entropy, not from the game's seed.
std::string GenerateUid();
inline std::string CreatLongUID() { return GenerateUid(); }
// A GUID in 22 characters that are safe in a web address.
std::string CreatShortUID();

// 32 hexadecimal digits. A checksum, not a protection.
std::string MD5Sum(std::string_view strToEncrypt);

}  // namespace Corvel::Utils::Utils
