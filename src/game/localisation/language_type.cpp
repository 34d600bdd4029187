/*
 * Converts between languages, their codes and their translated names, using the position in one
 * table as the enumeration's value.
 */
#include "game/localisation/language_type.h"

#include "game/localisation/script_localization.h"

#include <algorithm>
#include <array>

namespace brackwold {

namespace {

/// In the order of the enumeration.
constexpr auto Codes = std::to_array<std::string_view>(
    {"en", "pt", "ja", "pl", "de", "ru", "es", "ko", "fr", "zh-TW", "nb", "da", "nl", "sv", "tr", "it"});

} // namespace

std::string_view GetLanguageCode(LanguageType language) {
    // `at` throws for a value beyond the table, so a new language needs its code here too.
    return Codes.at(static_cast<std::size_t>(language));
}

LanguageType FromLanguageCode(std::string_view code) {
    const auto* found = std::ranges::find(Codes, code);
    // "zh-TW" is found at index 9, which is `Taiwanese`; a bare "zh" is not found and gives
    // English.
    return found == Codes.end() ? LanguageType::English : static_cast<LanguageType>(found - Codes.begin());
}

std::string GetLocalizedName(LanguageType language) {
    return Translate(fmt::format("language_{}", GetLanguageCode(language)));
}

} // namespace brackwold
