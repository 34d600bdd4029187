#pragma once

#include <string>
#include <string_view>

namespace brackwold {

/// The text of a term in the current language, for keys that are put together at run time or come from tuning.
/// A term without a text gives its key.
std::string Translate(std::string_view term);
bool HasTranslation(std::string_view term);

/// One function for each term, which gives its text in the current language: `ScriptLocalization::give_up()`.
/// Fill placeholders with FormatText.
struct ScriptLocalization {
#define TERM(name, key) static std::string name();
#include "game/localisation/terms.def"
#undef TERM
};

} // namespace brackwold
