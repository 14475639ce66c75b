/*
 * Wraps OpenSSL for random tokens, hex digests and comparison. Each digest function fetches its
 * algorithm on first use, keeps it for the life of the process and hands it to DigestHex, which
 * hashes with a context of the calling thread. Failures in OpenSSL become exceptions.
 */
#include "server/security/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace linkyard::scores {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (size_t i = 0; i < size; ++i) {
        // High half first: 0xAF becomes "af".
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return text;
}

// Fetched once: OpenSSL looks a digest named by EVP_md5() up again on every use, and that
// lookup costs more than hashing a score post.
const EVP_MD* Fetched(const char* name) {
    EVP_MD* kind = EVP_MD_fetch(nullptr, name, nullptr);
    if (!kind) throw std::runtime_error(std::string("no digest ") + name);
    return kind;
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    struct Context {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        ~Context() { EVP_MD_CTX_free(context); }
    };
    // One context per thread needs no lock, and the init call below resets whatever the last
    // digest left in it.
    thread_local Context reused;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!reused.context || EVP_DigestInit_ex2(reused.context, kind, nullptr) != 1 ||
        EVP_DigestUpdate(reused.context, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(reused.context, digest, &size) != 1)
        throw std::runtime_error("digest failed");
    return Hex(digest, size);
}

}  // namespace

std::string RandomToken() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
    return Hex(bytes, sizeof bytes);
}

std::string Md5Hex(std::string_view bytes) {
    // If the fetch throws, the static stays uninitialised and the next call tries again.
    static const EVP_MD* const kMd5 = Fetched("MD5");
    return DigestHex(kMd5, bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    static const EVP_MD* const kSha256 = Fetched("SHA256");
    return DigestHex(kSha256, bytes);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Sizes come first because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace linkyard::scores
