#pragma once

#include "backend/protocol/guild_documents.h"
#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/online/guilds/guild_mission_settings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace brackwold {

/// The current guild mission as the main screen sees it: chosen from the operators' schedule by server time, with the
/// guild's progress document followed live, the player's finished runs registered, and the price of the next run.
class IGuildMissionModel {
public:
    using StartEnd = std::pair<DateTimeOffset, DateTimeOffset>;

    virtual ~IGuildMissionModel() = default;

    /// The mission being shown, running or coming; none before a schedule is known.
    virtual const std::optional<GuildMissionSettings>& CurrentEvent() const = 0;
    /// The rewards of an earlier mission that the player took part in wait to be collected.
    virtual const ReactiveProperty<bool>& CanCollectReward() const = 0;
    /// The mission was evaluated and its progress document has answered.
    virtual const ReactiveProperty<bool>& Initialized() const = 0;
    /// The saved current mission's id.
    virtual const ReactiveProperty<std::string>& Id() const = 0;
    virtual const ReactiveProperty<std::shared_ptr<const GuildEventProgressData>>& EventProgressData() const = 0;
    /// The guild's score: the sum of every member's registered runs.
    virtual const ReactiveProperty<int>& EventXp() const = 0;
    /// The score just before the last registration of runs, until the panel has shown the rise; else 0.
    virtual const ReactiveProperty<int>& EventXpBeforeSync() const = 0;
    virtual const ReactiveProperty<PlayPaymentType>& PlayPayment() const = 0;
    virtual std::int64_t PlayGemsCost() const = 0;
    virtual std::int64_t PlayTicketCost() const = 0;
    /// No mission of this build needs a newer one: always false.
    virtual const ReactiveProperty<bool>& RequiresAppUpdate() const = 0;
    /// The guild has reached its league's last tier; a player without a guild lacks nothing. Decided again when the
    /// score changes and when the social document (the guild and its league) does.
    virtual const ReactiveProperty<bool>& IsComplete() const = 0;
    /// UTC start and end of the current or coming mission.
    virtual const ReactiveProperty<StartEnd>& EventStartEndDates() const = 0;
    virtual void ClearBeforeSyncProgress() = 0;
    /// As the event state says: server time lies within the current mission, and the seconds to its start or end.
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
};

} // namespace brackwold
