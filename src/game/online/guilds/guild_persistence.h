/*
 * Puts reactive properties over the fields of the guild savegame, so that setting a property
 * changes the stored value as well. Properties that callers may set freely are handed out as
 * mutable references, while those bound to a rule are const and change through methods such as
 * ResetGuildEvent and ScheduleGuildIAPGift. Whether the player is in a guild is not stored but
 * follows the social document once Initialize has run.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/random/random.h"
#include "game/online/guilds/guild_savegame.h"
#include "game/online/guilds/i_guild_persistence.h"

namespace brackwold {

class IDisposer;
class IEnvironmentProvider;
class ISocialModel;
struct StatisticsSavegame;

/// The "Guild" section as properties that write through. The event properties always write into the current event,
/// which keeps its address for the section's life.
class GuildPersistence final : public IGuildPersistence, public IInitializable {
public:
    /// Follows the social document for IsInGuild.
    void Initialize() override;

    ReactiveProperty<std::int64_t>& LastReadMessageTimestamp() override { return _lastRead; }
    // Const because a new id must come with cleared runs, tickets and scores, which
    // ResetGuildEvent does together.
    const ReactiveProperty<std::string>& GuildEventId() const override { return _eventId; }
    ReactiveProperty<bool>& WelcomeMessageShown() override { return _welcomeShown; }
    ReactiveProperty<int>& RunsCompleted() override { return _runsCompleted; }
    ReactiveProperty<int>& EventTicketsBoughtWithGems() override { return _tickets; }
    const ReactiveProperty<std::string>& LastGuildMissionIAPBought() const override { return _iapBought; }
    const ReactiveProperty<bool>& QueueGuildIapGift() const override { return _queueGift; }

    void ResetGuildEvent(const std::string& guildEventId) override;
    void PersistRun(const std::string& missionId, int guildPoints) override;
    std::vector<Runs> RunsToBePersisted() const override;
    void SetRunsSynced(const std::vector<int>& runIds) override;
    std::pair<std::string, std::vector<Runs>> PreviousRunsToBePersisted() const override;
    void SetPreviousRunsSynced(const std::vector<int>& runIds) override;
    void ScheduleGuildIAPGift(const std::string& offerId) override;
    // Clears only the flag. The offer id stays readable until the next ResetGuildEvent, which
    // empties it once nothing is queued.
    void SetGuildIapGiftSent() override { _queueGift.Set(false); }
    bool CanCollectRewards(const std::string& guildEventId) const override;
    void AddEventIdToCollectedRewards(const std::string& guildEventId) override;
    void BackupMissionLeagueAndPoints(const std::string& guildEventId, int league, int points) override;
    void KeepPlayedLeagueSettings(const std::string& guildEventId,
                                  std::vector<GuildMissionLeagueSettings> leagues) override;
    const std::vector<GuildMissionLeagueSettings>* PlayedLeagueSettings(const std::string& guildEventId) const override;
    std::pair<int, int> GetMissionLeagueAndPoints(const std::string& guildEventId) const override;
    bool HasParticipatedInGuildEvent(const std::string& guildEventId) const override;
    // Afterwards CanCollectRewards is true again for the current and the previous mission if they
    // have completed runs.
    void ClearCollectedRewards() override { _savegame.CollectedRewards.clear(); }
    const ReactiveProperty<bool>& IsInGuild() const override { return _isInGuild; }

private:
    GuildSavegame& _savegame = Inject();
    StatisticsSavegame& _statistics = Inject();
    const IEnvironmentProvider& _environment = Inject();
    /// Not the shared generator: only debug builds draw these, and a draw from it would play the player's later runs
    /// otherwise than a release build does on the same seed.
    Random _debugRunIds;
    ISocialModel& _social = Inject();
    IDisposer& _disposer = Inject();
    // A plain property with no savegame field behind it: it starts as false in each session until
    // the social document says otherwise.
    ReactiveProperty<bool> _isInGuild{false};
    // Refers to a part of _savegame and is used by the wrappers below, so the order of these three
    // must hold. When a mission ends, its values are copied out of this record and the record is
    // reused, which keeps the wrappers bound to the current mission.
    GuildEventSavegame& _current = _savegame.CurrentEvent;
    ReactivePropertyWrapper<std::int64_t> _lastRead{_savegame.LastReadMessageTimestamp};
    ReactivePropertyWrapper<std::string> _eventId{_current.GuildEventId};
    ReactivePropertyWrapper<bool> _welcomeShown{_current.WelcomeMessageShown};
    ReactivePropertyWrapper<int> _runsCompleted{_current.RunsCompleted};
    ReactivePropertyWrapper<int> _tickets{_current.TicketsBoughtWithGems};
    ReactivePropertyWrapper<std::string> _iapBought{_savegame.LastGuildMissionIAPBought};
    // Stored in the section rather than in the current event, so a queued gift survives the change
    // to another mission.
    ReactivePropertyWrapper<bool> _queueGift{_savegame.QueueGuildIapGift};
};

} // namespace brackwold
