#pragma once

#include "game/localisation/language_type.h"

namespace brackwold {

/// The player's choice of language.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Labels with a term change at once. The main screen is also rebuilt, for the texts that code has set.
    virtual void SetLanguage(std::string_view code) = 0;
    virtual LanguageType CurrentLanguageType() const = 0;
};

} // namespace brackwold
