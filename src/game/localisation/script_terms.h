#pragma once

/// The key of each term, under the name of its accessor in ScriptLocalization.
namespace brackwold::ScriptTerms {

#define TERM(name, key) inline constexpr const char* name = key;
#include "game/localisation/terms.def"
#undef TERM

} // namespace brackwold::ScriptTerms
