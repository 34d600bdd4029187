/*
 * Makes and checks tokens whose second part proves the first. Seal and Checks both take their tag
 * from Tag, which works on the hexadecimal text of the random part and cuts the HMAC to its first
 * TagBytes bytes before encoding it. Nothing changes after construction.
 */
#include "backend/token_seal.h"

#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

bool IsLowerHex(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string_view LongEnough(std::string_view key) {
    if (key.size() < TokenSeal::KeyBytes)
        throw std::invalid_argument("A token's key is shorter than its least");
    return key;
}

} // namespace

TokenSeal::TokenSeal(const std::string& key) : _key(LongEnough(key)) {}

std::string TokenSeal::Seal(std::string_view random) const {
    if (random.size() != RandomBytes)
        throw std::invalid_argument("A token's random part is not of its size");
    std::string token = ToHex(random);
    // The tag covers the 64 hexadecimal characters, not the raw bytes, so Checks can tag the front
    // of a token without decoding it.
    token += Tag(token);
    return token;
}

bool TokenSeal::OfItsForm(std::string_view token) {
    return token.size() == TokenCharacters && IsLowerHex(token);
}

bool TokenSeal::Checks(std::string_view token) const {
    if (!OfItsForm(token))
        return false;
    const std::string_view randomPart = token.substr(0, 2 * RandomBytes);
    return SameBytes(Tag(randomPart), token.substr(randomPart.size()));
}

std::string TokenSeal::Tag(std::string_view randomPart) const {
    return ToHex(_key.Of(randomPart).substr(0, TagBytes));
}

} // namespace brackwold
