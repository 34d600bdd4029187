#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brackwold {

/// An address or a range of addresses as an operator writes it: "198.51.100.7", "203.0.113.0/24",
/// "2001:db8:40::/48". IPv6 clients are counted by their /64, so an IPv6 address stands for its /64 and a range may be
/// no narrower.
class AddressRange {
public:
    /// None for anything else.
    static std::optional<AddressRange> Parse(std::string_view text);

    /// The address is a client's as the node counts it: an IPv4 address, or an IPv6 one with "/64" (AddressGroup).
    bool Contains(std::string_view address) const;

private:
    bool _isV6 = false;
    std::array<unsigned char, 16> _bytes{};
    int _prefixBits = 0;
};

} // namespace brackwold
