/*
 * Maps guild and mission pairs to request ids, drawn at the first request and dropped by Finish.
 */
#include "game/online/guilds/missions/guild_mission_collection_ids.h"

#include "base/crypto/entropy.h"

namespace brackwold {

std::string GuildMissionCollectionIds::IdFor(const std::string& guildId, const std::string& missionId) {
    const auto [pending, isNew] = _pending.try_emplace({guildId, missionId});
    // A retry finds its entry in place, so no second id is drawn.
    if (isNew)
        pending->second = _entropy.NextGuid();
    return pending->second;
}

void GuildMissionCollectionIds::Finish(const std::string& guildId, const std::string& missionId) {
    _pending.erase({guildId, missionId});
}

} // namespace brackwold
