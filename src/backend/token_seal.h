#pragma once

#include "base/crypto/digest.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brackwold {

/// What makes a token of this service's tell by itself that the service issued it: 32 random bytes, then a tag of 16,
/// the first half of their HMAC-SHA256 under a key that every node of one store shares, both as lower-case
/// hexadecimal (96 characters). A node so tells a guessed token, or one of an earlier release, from a real one with no
/// read of the store, in a microsecond or two, and a guesser cannot make a tag that checks.
///
/// The tag vouches only that the token was made here. A token names an account only through its hash in the store, so
/// the key grants no access: a token signed out, ended or of a purged account names nobody, however well its tag
/// checks. The key is random, kept in the store (BackendServer::Seal), and never logged.
class TokenSeal {
public:
    static constexpr std::size_t KeyBytes = 32;
    static constexpr std::size_t RandomBytes = 32;
    static constexpr std::size_t TagBytes = 16;
    static constexpr std::size_t TokenCharacters = 2 * (RandomBytes + TagBytes);

    /// The key as the store keeps it; any text of KeyBytes or more.
    explicit TokenSeal(const std::string& key);

    /// The token of these random bytes, RandomBytes of them.
    std::string Seal(std::string_view random) const;
    /// Whether the token's tag is its random part's under this key: false for a text of any other length or shape.
    /// Compares the tags in a time that does not depend on where they differ.
    bool Checks(std::string_view token) const;
    /// Whether the text has a token's form, whatever its tag: TokenCharacters of lower-case hexadecimal.
    static bool OfItsForm(std::string_view token);

private:
    /// The tag of a token's random part, in hexadecimal.
    std::string Tag(std::string_view randomPart) const;

    HmacSha256Key _key;
};

} // namespace brackwold
