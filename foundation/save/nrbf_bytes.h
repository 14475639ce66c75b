#pragma once
// Little-endian byte output and bounds-checked input for the binary save format. Every read checks
// the bytes that remain first, so a damaged stream raises NrbfError instead of reading past its end.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ly {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteWriter {
public:
    void U8(std::uint8_t value) { _bytes.push_back(char(value)); }
    void I32(std::int32_t value) { Raw(value); }
    template <typename T>
    void Raw(T value) {
        char buffer[sizeof(T)];
        std::memcpy(buffer, &value, sizeof(T));  // the supported hosts are little-endian
        _bytes.append(buffer, sizeof(T));
    }
    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, then the bytes.
    void Lps(std::string_view text);
    std::string& Bytes() { return _bytes; }

private:
    std::string _bytes;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}
    std::size_t Remaining() const { return _bytes.size() - _pos; }
    std::uint8_t U8() { return Raw<std::uint8_t>(); }
    std::int32_t I32() { return Raw<std::int32_t>(); }
    template <typename T>
    T Raw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, _bytes.data() + _pos, sizeof(T));
        _pos += sizeof(T);
        return value;
    }
    // A LengthPrefixedString of at most `maxLength` bytes; malformed UTF-8 becomes U+FFFD.
    std::string Lps(std::size_t maxLength);
    void Skip(std::size_t count) {
        Need(count);
        _pos += count;
    }

private:
    void Need(std::size_t count) const {
        if (count > Remaining()) throw NrbfError("stream ends early");
    }
    std::string_view _bytes;
    std::size_t _pos = 0;
};

// `text` with every malformed UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

}  // namespace ly
