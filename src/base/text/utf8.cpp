/*
 * Reads and writes UTF-8 one character at a time, with ReplacementCharacter standing in for what
 * is not valid. DecodeUtf8 moves the caller's position on by at least one byte, so a loop over
 * damaged text still ends.
 */
#include "base/text/utf8.h"

#include <bit>

namespace brackwold {

namespace {

constexpr int BitsPerTrailByte = 6;
constexpr unsigned TrailPayload = 0x3f;
constexpr unsigned TrailMark = 0x80;

/// How many bytes follow the first one in the shortest encoding, which is the only valid one.
int TrailLength(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

bool IsScalarValue(char32_t character) {
    return character < 0xd800 || (character > 0xdfff && character <= 0x10ffff);
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    // The position must be inside the text. On a failure below it stays just after this byte, and
    // decoding can go on from there.
    const auto lead = static_cast<unsigned char>(text[at++]);
    // 0xc3 has two leading ones, so one trail byte follows; with 0xa9 that gives 3 << 6 | 0x29,
    // which is 0xe9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;

    const std::string_view trail = text.substr(at, length - 1);
    char32_t character = lead & (0x7f >> length);
    for (const unsigned char byte : trail) {
        if ((byte & ~TrailPayload) != TrailMark)
            return ReplacementCharacter;
        character = character << BitsPerTrailByte | (byte & TrailPayload);
    }
    // Rejects a stray trail byte, a sequence cut short, one longer than its character needs, and
    // surrogates or values above 0x10ffff.
    if (trail.empty() || std::ssize(trail) != length - 1 || TrailLength(character) != length - 1 ||
        !IsScalarValue(character))
        return ReplacementCharacter;
    at += trail.size();
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned LeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    if (!IsScalarValue(character))
        character = ReplacementCharacter;
    const int trail = TrailLength(character);
    // For 0xe9, 0xc0 | 3 gives 0xc3, and the loop adds 0x80 | 0x29, which is 0xa9.
    text += static_cast<char>(LeadMarks[trail] | character >> (BitsPerTrailByte * trail));
    for (int remaining = trail - 1; remaining >= 0; --remaining)
        text += static_cast<char>(TrailMark | (character >> (BitsPerTrailByte * remaining) & TrailPayload));
}

} // namespace brackwold
