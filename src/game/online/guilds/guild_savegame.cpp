/*
 * Looks up a mission by id among the two kept records and decides from it whether rewards are
 * still open.
 */
#include "game/online/guilds/guild_savegame.h"

#include <algorithm>
#include <utility>

namespace brackwold {

GuildEventSavegame* GuildSavegame::FindEvent(const std::string& guildEventId) {
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<GuildEventSavegame*>(std::as_const(*this).FindEvent(guildEventId));
}

const GuildEventSavegame* GuildSavegame::FindEvent(const std::string& guildEventId) const {
    // The current mission wins if both records carry the same id.
    if (CurrentEvent.GuildEventId == guildEventId)
        return &CurrentEvent;
    if (PreviousParticipatedEvent.GuildEventId == guildEventId)
        return &PreviousParticipatedEvent;
    return nullptr;
}

bool GuildSavegame::CanCollectRewards(const std::string& guildEventId) const {
    const GuildEventSavegame* event = FindEvent(guildEventId);
    return event && event->RunsCompleted > 0 &&
           std::ranges::find(CollectedRewards, guildEventId) == CollectedRewards.end();
}

} // namespace brackwold
