#include "backend/guilds/guild_rules.h"

#include "base/text/char_classes.h"

#include <algorithm>
#include <cstdint>

namespace brackwold::GuildRules {

namespace {

/// The next code point, or none for malformed UTF-8.
bool NextCodePoint(std::string_view text, std::size_t& at, std::uint32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    if (lead < 0x80) {
        point = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        point = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        point = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        point = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    if (at + length > text.size())
        return false;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return false;
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return false;
    at += length;
    return true;
}

bool IsForbidden(std::uint32_t point) {
    return (point < 0x20 && point != '\n') || (point >= 0x7F && point < 0xA0) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x200E && point <= 0x200F) || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069) || point == 0xFFFD;
}

} // namespace

bool IsValidName(std::string_view name) {
    int characters = 0;
    bool afterSpace = true;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        std::uint32_t point = 0;
        if (!NextCodePoint(name, at, point))
            return false;
        const bool space = IsSpace(point);
        if ((space && afterSpace) || (!space && !IsLetterOrDigit(point)))
            return false;
        afterSpace = space;
    }
    return !afterSpace && characters >= MinNameCharacters && characters <= MaxNameCharacters;
}

bool IsValidDescription(std::string_view description) {
    return IsValidText(description, MaxDescriptionCharacters) &&
           std::ranges::count(description, '\n') < MaxDescriptionLines;
}

bool IsValidText(std::string_view text, int maxCharacters) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        std::uint32_t point = 0;
        if (!NextCodePoint(text, at, point) || IsForbidden(point) || count == maxCharacters)
            return false;
    }
    return true;
}

bool IsValidLanguage(std::string_view language) {
    if (language.empty())
        return true;
    return language.size() >= 2 && language.size() <= 8 && std::ranges::all_of(language, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
           });
}

} // namespace brackwold::GuildRules
