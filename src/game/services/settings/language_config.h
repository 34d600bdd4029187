#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/localisation/language_type.h"

namespace brackwold {

/// The flags that stand for languages.
struct LanguageConfig {
    SpriteRef International;
    OrderedDictionary<LanguageType, SpriteRef> Languages;
    RECORD(LanguageConfig, Required(International), Languages);

    /// The international flag for an empty code, and for a language without one of its own.
    SpriteRef GetFlag(std::string_view languageCode) const {
        return languageCode.empty() ? International
                                    : Languages.GetValueOrDefault(FromLanguageCode(languageCode), International);
    }
};

using ILanguageConfig = LanguageConfig;

} // namespace brackwold
