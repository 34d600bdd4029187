/*
 * Offers text helpers that work byte by byte. Case changes and comparisons go through Lowered and
 * Raised, which leave the bytes of multi-byte UTF-8 characters alone because these lie outside the
 * ASCII letters. Trim and both splitters return views, so the text they were given must outlive
 * the result.
 */
#include "base/text/strings.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

char Lowered(char letter) {
    return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Raised(char letter) {
    return IsLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Each capital counts as the start of a word, so XPBonus becomes X_P_Bonus with an underscore. No
// separator goes before the first character.
std::string SeparateCapitals(std::string_view text, char separator) {
    std::string result;
    for (const char letter : text) {
        if (IsUpper(letter) && !result.empty())
            result += separator;
        result += letter;
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Whitespace);
    if (first == std::string_view::npos)
        return {};
    // A first character was found, so the search for the last one cannot fail.
    return text.substr(first, text.find_last_not_of(Whitespace) - first + 1);
}

bool IsNullOrWhitespace(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives a, an empty piece and b; an empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // With no further separator the piece runs to the end, and start then passes the size,
        // which ends the loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found again and again without progress, so it leaves the text as it
    // is. Inserted text is not searched again.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string RemoveSpaces(std::string_view text) {
    return ReplaceAll(text, " ", "");
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lowered);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Raised);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lowered, Lowered);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // An empty part is found as an empty range, which the test on the right would take for no
    // match.
    return part.empty() || !std::ranges::search(text, part, {}, Lowered, Lowered).empty();
}

std::string ToSnakeCase(std::string_view text) {
    return ToLower(SeparateCapitals(text, '_'));
}

std::string AddSpacesToCamelCase(std::string_view text) {
    return SeparateCapitals(text, ' ');
}

std::string ConvertToCamelCase(std::string_view text) {
    std::string result;
    // Counts as an underscore before the text, so that the first letter is raised. A space starts
    // a word too, but is kept in the result.
    char previous = '_';
    for (const char letter : text) {
        if (letter != '_')
            result += previous == '_' || previous == ' ' ? Raised(letter) : Lowered(letter);
        previous = letter;
    }
    return result;
}

std::string ToLowerCamelCase(std::string_view text) {
    std::string result(text);
    for (std::size_t index = 0; index < result.size() && IsUpper(result[index]); ++index) {
        // In XPBonus the B has a small letter after it, so it begins the next word and stays.
        // Index 0 is exempt, or PlayerLevel would keep its P.
        const bool startsNextWord = index > 0 && index + 1 < result.size() && IsLower(result[index + 1]);
        if (startsNextWord)
            break;
        result[index] = Lowered(result[index]);
    }
    return result;
}

std::optional<double> ParseDouble(std::string_view text) {
    // from_chars takes no plus sign. In "+-5" the plus stays, so that the parse fails instead of
    // giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string PrintableExcerpt(std::string_view text, std::size_t maxBytes) {
    std::string excerpt;
    // The limit counts bytes of the text; an escaped one takes four characters in the excerpt.
    for (const char character : text.substr(0, maxBytes)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte < 0x7f)
            excerpt += character;
        else
            excerpt += fmt::format("\\x{:02x}", byte);
    }
    if (text.size() > maxBytes)
        excerpt += fmt::format("... ({} bytes in all)", text.size());
    return excerpt;
}

} // namespace brackwold
