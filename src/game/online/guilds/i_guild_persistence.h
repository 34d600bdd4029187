#pragma once

#include "backend/protocol/guild_messages.h"
#include "base/reactive/reactive_property.h"
#include "game/online/guilds/guild_mission_leagues.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brackwold {

/// The guild's section of the savegame: the chat's read mark, the runs of the current guild mission and those of the
/// last one played, collected rewards, and a bought offer's gift waiting to be posted. One instance serves the main
/// screen and the runs.
class IGuildPersistence {
public:
    virtual ~IGuildPersistence() = default;

    /// The newest chat line's time when the guild panel last closed.
    virtual ReactiveProperty<std::int64_t>& LastReadMessageTimestamp() = 0;
    virtual const ReactiveProperty<std::string>& GuildEventId() const = 0;
    virtual ReactiveProperty<bool>& WelcomeMessageShown() = 0;
    virtual ReactiveProperty<int>& RunsCompleted() = 0;
    virtual ReactiveProperty<int>& EventTicketsBoughtWithGems() = 0;
    virtual const ReactiveProperty<std::string>& LastGuildMissionIAPBought() const = 0;
    virtual const ReactiveProperty<bool>& QueueGuildIapGift() const = 0;

    /// Starts a new mission; the old one becomes the previous one if the player ran in it.
    virtual void ResetGuildEvent(const std::string& guildEventId) = 0;
    /// Records a finished run of the current mission, whatever the id says.
    virtual void PersistRun(const std::string& missionId, int guildPoints) = 0;
    /// The current mission's runs that the backend has not registered, in the order they were run.
    virtual std::vector<Runs> RunsToBePersisted() const = 0;
    /// Ids that are no longer recorded are skipped.
    virtual void SetRunsSynced(const std::vector<int>& runIds) = 0;
    /// The previous mission's id and its runs that the backend has not registered: played before its end, they still
    /// count when they reach the backend soon after it.
    virtual std::pair<std::string, std::vector<Runs>> PreviousRunsToBePersisted() const = 0;
    /// Marks runs of the previous mission as registered, or as given up once the backend takes them no longer.
    virtual void SetPreviousRunsSynced(const std::vector<int>& runIds) = 0;
    virtual void ScheduleGuildIAPGift(const std::string& offerId) = 0;
    virtual void SetGuildIapGiftSent() = 0;
    virtual bool CanCollectRewards(const std::string& guildEventId) const = 0;
    virtual void AddEventIdToCollectedRewards(const std::string& guildEventId) = 0;
    /// Only for the current or the previous mission.
    virtual void BackupMissionLeagueAndPoints(const std::string& guildEventId, int league, int points) = 0;
    /// Keeps the reward tracks that the mission is played under with its record, only for the current or the previous
    /// mission.
    virtual void KeepPlayedLeagueSettings(const std::string& guildEventId,
                                          std::vector<GuildMissionLeagueSettings> leagues) = 0;
    /// Those kept with the mission's record; null where none are, as in a record written before they were kept.
    virtual const std::vector<GuildMissionLeagueSettings>*
    PlayedLeagueSettings(const std::string& guildEventId) const = 0;
    /// (1, 0) for a mission that is neither the current nor the previous one.
    virtual std::pair<int, int> GetMissionLeagueAndPoints(const std::string& guildEventId) const = 0;
    virtual bool HasParticipatedInGuildEvent(const std::string& guildEventId) const = 0;
    virtual void ClearCollectedRewards() = 0;

    // Read by the event hub and the carousel.
    /// The player is a member of a guild.
    virtual const ReactiveProperty<bool>& IsInGuild() const = 0;
};

} // namespace brackwold
