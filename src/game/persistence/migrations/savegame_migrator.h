#pragma once

#include "base/inject/inject.h"
#include "base/json/json_fwd.h"

namespace brackwold {

class IClock;
class ILogger;
class IRandom;

/// Brings the JSON of an older savegame up to the current version, one version at a time.
class SavegameMigrator {
public:
    /// Throws when the document is not as a step expects, and leaves it half migrated.
    void Migrate(Json& document) const;

private:
    ILogger& _logger = Inject();
    const IClock& _clock = Inject();
    IRandom& _random = Inject();
};

} // namespace brackwold
