/*
 * Names the languages of the game and declares their conversions to and from codes.
 */
#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

// The order must match the table of codes, which is indexed by these values.
NAMED_ENUM(LanguageType, English, Portuguese, Japanese, Polish, German, Russian, Spanish, Korean, French, Taiwanese,
           Norwegian, Danish, Dutch, Swedish, Turkish, Italian);

std::string_view GetLanguageCode(LanguageType language);

/// English unless a code matches exactly.
LanguageType FromLanguageCode(std::string_view code);
std::string GetLocalizedName(LanguageType language);

} // namespace brackwold
