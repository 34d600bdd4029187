#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct evp_mac_ctx_st;

namespace brackwold {

/// 16 raw bytes; see ToHex. Good for telling things apart, not for keeping them safe.
std::string Md5(std::string_view bytes);

/// The MD5 of a text in which every character beyond ASCII counts as one '?', so that a text hashes alike on every
/// platform whatever its encoding. Tags take their colours from it.
std::string ComputeHash(std::string_view text);

/// Those 16 bytes read back as ASCII, each byte above 127 as '?': 16 characters, not hexadecimal.
std::string ComputeHashToString(std::string_view text);

/// 32 raw bytes; see ToHex.
std::string Sha256(std::string_view bytes);

/// A key of HMAC-SHA256 (RFC 2104), made ready once: the library's MAC context keyed with it, which each thread copies
/// at its first tag and then sets back to its keyed state for each message. The server tags a token for each request
/// that carries one; measured on a 64-byte message on one machine, this takes 0.6 of the time of an HMAC written on
/// the digest, and a context keyed again at each call (which hashes the key's two pads every time) 2.7 to 3 times as
/// long as this.
class HmacSha256Key {
public:
    explicit HmacSha256Key(std::string_view key);
    ~HmacSha256Key();
    HmacSha256Key(const HmacSha256Key&) = delete;
    HmacSha256Key& operator=(const HmacSha256Key&) = delete;

    /// The message's HMAC: 32 raw bytes, which only a holder of the key can make. Safe from many threads.
    std::string Of(std::string_view message) const;

private:
    evp_mac_ctx_st* _keyed;
    /// Tells this key's copies in the threads from those of a key that lived before at the same address.
    std::uint64_t _id;
};

/// Whether two texts hold the same bytes, in a time that depends on their lengths alone, so that a guesser learns
/// nothing from how soon a tag of its own is found wrong.
bool SameBytes(std::string_view a, std::string_view b);

std::uint32_t Crc32(std::string_view bytes);

} // namespace brackwold
