#pragma once

#include "backend/protocol/leaderboard_messages.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/online/backend/backend_result.h"

#include <memory>
#include <string>
#include <vector>

namespace brackwold {

class IEventState;

NAMED_ENUM(BossEventStateType, NotAvailable = 0, Active = 1, StartsIn = 2);

/// A group's board, best first.
using BossEventLeaderboard = std::shared_ptr<const std::vector<LeaderboardEntry>>;

/// What a group of so many players in a league means for promotion and demotion. Ranks count from 1.
struct BossLeagueTransitionResult {
    int NumberOfParticipants = 0;
    bool TransitionEnabled = false;
    int PromotionCount = 0;
    int DemotionCount = 0;
    int League = 1;
    int MaxLeague = 1;
    int MinParticipantsForPromotion = 0;

    bool PromotionEnabled() const { return TransitionEnabled && League < MaxLeague; }
    bool DemotionEnabled() const { return TransitionEnabled && League > 1; }
    bool GetShouldPromote(int rank) const { return PromotionEnabled() && rank >= 1 && rank <= PromotionCount; }
    bool GetShouldDemote(int rank) const {
        return DemotionEnabled() && rank >= 1 && rank > NumberOfParticipants - DemotionCount;
    }
};

/// The boss event: the schedule in force chooses the event by server time; the player joins a group of his league,
/// his best score goes to the group's board, and after the event his place moves him between leagues.
class IBossEventFeatureModel {
public:
    virtual ~IBossEventFeatureModel() = default;

    /// The running or upcoming event; null for none.
    virtual const BossEventSettings* CurrentEvent() const = 0;
    /// Empty while no event is selected.
    virtual const ReactiveProperty<std::string>& CurrentId() const = 0;
    virtual const ReactiveProperty<int>& CurrentLeague() const = 0;
    virtual const ReactiveProperty<BossEventStateType>& State() const = 0;
    /// Asks for the group's board of an event in which the player has a group.
    virtual void TryRefreshLeaderboard(const std::string& eventId) = 0;
    /// Sends the current event's best score, when the backend does not have it yet.
    virtual void TryUploadScore() = 0;
    /// Fails without a call while the player's social document has not arrived.
    virtual Task<BackendResult<RegisterBossEventParticipationResponse>> RegisterInBossEvent(std::string eventId,
                                                                                            int league) = 0;
    virtual const BossEventRewardsData& GetRewards(const std::string& eventId) const = 0;
    /// An event's settings: the schedule's in force, or else, for one it no longer lists, what the player's record
    /// kept of it as he played it (enough to settle and show it, not to play it); null for neither. Valid until the
    /// schedule changes.
    virtual const BossEventSettings* GetPlayedEvent(const std::string& eventId) const = 0;
    /// The cached board of an event, empty until it arrives.
    virtual const ReactiveProperty<BossEventLeaderboard>& GetLeaderboard(const std::string& eventId) = 0;
    virtual Task<BackendResult<GetBossEventLeaderboardResponse>>
    RefreshLeaderboardAsync(std::string eventId, int league, std::string groupId) = 0;
    virtual BossLeagueTransitionResult GetLeagueTransitionResult(int league, int numberOfParticipants) const = 0;
    virtual void Promote() = 0;
    virtual void Demote() = 0;
    /// The event the panels show: the running one, or the finished one whose results are still to be seen.
    virtual const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const = 0;
    /// The event's state as the event hub sees it: the countdown, the lock and the activity.
    virtual const IEventState& EventState() const = 0;
};

/// The developer menu's hold on the boss event: a sparse board of the group is filled with made-up players up to a
/// number of rows, so that its panels can be seen full.
class ICheatBossEventFeatureModel {
public:
    virtual ~ICheatBossEventFeatureModel() = default;

    virtual bool EnableDummyLeaderboardEntries() const = 0;
    virtual void SetEnableDummyLeaderboardEntries(bool enable) = 0;
    /// 100 unless changed.
    virtual int MaxLeaderboardEntries() const = 0;
    virtual void SetMaxLeaderboardEntries(int entries) = 0;
};

/// How the next run is paid.
NAMED_ENUM(PlayPaymentType, Tickets = 0, Gems = 1, Cooldown = 2);

class IRefillableCurrencyModel;

/// The price of the next boss-event run: a ticket, else gems that get dearer with each run bought so in a row, else
/// a wait for the ticket's refill.
class IBossEventPlayPaymentModel {
public:
    virtual ~IBossEventPlayPaymentModel() = default;

    virtual const ItemDto& OneLevelPayment() const = 0;
    virtual const ReactiveProperty<PlayPaymentType>& PlayPayment() const = 0;
    virtual IRefillableCurrencyModel& TicketCurrency() = 0;
    virtual const ReactiveProperty<std::int64_t>& GemCurrency() const = 0;
    /// Only while PlayPayment is Gems.
    virtual ItemDto GetGemPayment() const = 0;
};

} // namespace brackwold
