#pragma once

#include <string>
#include <string_view>

namespace brackwold {

/// The text of a term in the current language, for keys that are put together at run time or come from tuning.
/// A term without a text gives its key.
std::string Translate(std::string_view term);
bool HasTranslation(std::string_view term);
/// The text of a term that follows a count, in the form that the count takes: `TranslateCounted(ScriptTerms::
/// boss_event_ticket, 5)` gives "Boss Tickets".
std::string TranslateCounted(std::string_view term, double count);

/// One function for each term, which gives its text in the current language: `ScriptLocalization::give_up()`.
/// Fill placeholders with FormatText.
struct ScriptLocalization {
#define TERM(name, key) static std::string name();
#include "game/localisation/terms.def"
#undef TERM
};

} // namespace brackwold
