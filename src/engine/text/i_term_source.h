#pragma once

#include "base/reactive/observable.h"

#include <string>
#include <string_view>

namespace brackwold {

/// Gives labels the texts that templates ask for with `term="…"`. The game binds its localisation as this; where
/// nothing is bound, a label shows the term itself.
class ITermSource {
public:
    virtual ~ITermSource() = default;

    /// The text of a term in the current language.
    virtual std::string Translate(std::string_view term) const = 0;

    virtual Observable<Unit> OnLanguageChanged() = 0;
};

} // namespace brackwold
