/*
 * Parses an address or range into bytes and a prefix length, then tests client addresses by
 * comparing that many leading bits. Parse and Contains share ParseAddress, so both sides have the
 * same byte layout, and a range matches only addresses of its own family.
 */
#include "backend/address_range.h"

#include <charconv>
#include <string>

#include <arpa/inet.h>

namespace brackwold {
namespace {

constexpr int CountedV6Bits = 64;

/// The bytes of an IPv4 or IPv6 address, and whether it is IPv6.
std::optional<std::pair<bool, std::array<unsigned char, 16>>> ParseAddress(std::string_view text) {
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string address(text);
    // An IPv4 address fills the first four bytes and the rest stay zero.
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1)
        return std::pair{false, bytes};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1)
        return std::pair{true, bytes};
    return std::nullopt;
}

// Compares whole bytes, then the leading bits of the last one: for 20 bits, two full bytes and a
// third under the mask 0xF0. Zero bits match every address of the family.
bool SamePrefix(const std::array<unsigned char, 16>& a, const std::array<unsigned char, 16>& b, int bits) {
    for (int i = 0; bits > 0; ++i, bits -= 8) {
        const auto mask = static_cast<unsigned char>(bits >= 8 ? 0xFF : 0xFF << (8 - bits));
        if ((a[i] & mask) != (b[i] & mask))
            return false;
    }
    return true;
}

} // namespace

std::optional<AddressRange> AddressRange::Parse(std::string_view text) {
    const std::size_t slash = text.find('/');
    const auto address = ParseAddress(text.substr(0, slash));
    if (!address)
        return std::nullopt;
    AddressRange range;
    range._isV6 = address->first;
    range._bytes = address->second;
    const int widest = range._isV6 ? CountedV6Bits : 32;
    // Without a slash the range covers just the one address, or its /64 for IPv6.
    range._prefixBits = widest;
    if (slash != std::string_view::npos) {
        const std::string_view bits = text.substr(slash + 1);
        const char* end = bits.data() + bits.size();
        const auto [stopped, error] = std::from_chars(bits.data(), end, range._prefixBits);
        // from_chars stops at the first character that is no digit, so the end check refuses
        // "24x".
        if (bits.empty() || error != std::errc() || stopped != end || range._prefixBits < 0 ||
            range._prefixBits > widest)
            return std::nullopt;
    }
    return range;
}

bool AddressRange::Contains(std::string_view address) const {
    if (_isV6) {
        // The suffix is required and then cut off, since ParseAddress takes no slash.
        if (!address.ends_with("/64"))
            return false;
        address.remove_suffix(3);
    }
    const auto parsed = ParseAddress(address);
    return parsed && parsed->first == _isV6 && SamePrefix(parsed->second, _bytes, _prefixBits);
}

} // namespace brackwold
