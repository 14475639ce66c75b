#pragma once

#include <string>
#include <string_view>

namespace linkyard::scores {

// 32 bytes from OpenSSL's generator as 64 lowercase hex digits.
std::string RandomToken();

// Lowercase hex digests of the given bytes.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Compares without an early exit, so a signature check leaks no prefix length.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace linkyard::scores
