/*
 * Builds the flags for a savegame that lacks the section, with defaults that need injected
 * services or a loop.
 */
#include "game/persistence/flags/flags_savegame.h"

#include "base/time/i_clock.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/run/game_mode.h"

namespace brackwold {

FlagsSavegame FlagsSavegame::Create() {
    // Inject works for these locals because SectionIn opens an injection context around the
    // creation.
    IPreferencesManager& preferences = Inject();
    const IClock& clock = Inject();

    FlagsSavegame flags;
    // The field itself defaults to false; only a section made here starts with true.
    flags.MigratedSocialStatistics = true;
    flags.LastServerTimeToLocalDate = GetDateOnly(clock.ToLocal(preferences.LastReceivedServerTime().Value()));
    // Gives every mode an entry with the earliest date, so any real day compares later.
    for (const GameMode mode : EnumValues<GameMode>())
        flags.EventHubLastNotificationShown.Add(static_cast<int>(mode), DateOnly::MinValue());
    return flags;
}

} // namespace brackwold
