#pragma once
// Message digests as lowercase hex text, over the bytes of a UTF-8 text.

#include <string>
#include <string_view>

namespace ly {

// 32 lowercase hex digits of the MD5 of the bytes.
std::string Md5Hex(std::string_view bytes);

}  // namespace ly
