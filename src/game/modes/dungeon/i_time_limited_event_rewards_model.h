#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "game/economy/item_dto.h"

namespace brackwold {

NAMED_ENUM(PlayPaymentType, Tickets, Gems, Cooldown);

/// How the next run of the event would be paid.
struct PlayPayment {
    PlayPaymentType Type = PlayPaymentType::Tickets;
    std::int64_t Amount = 0;
    bool Affordable = false;
    bool operator==(const PlayPayment&) const = default;
};

/// A medal of the current league: its cost in event experience beyond the one before, and its items.
struct TierReward {
    ItemDto Cost;
    ItemList Items;
};

/// Turns the league event's experience into medals, claimed strictly in order.
class ITimeLimitedEventRewardsModel {
public:
    static constexpr int GoldTier = 4;

    virtual ~ITimeLimitedEventRewardsModel() = default;

    /// Claims the next medal once the real balance buys it, and returns what was granted; nothing when every medal is
    /// claimed or the balance falls short.
    virtual ItemList CollectReward() = 0;
    /// The current league's medals by index, Iron first, with the event's concrete items.
    virtual OrderedDictionary<int, TierReward> Rewards() const = 0;
    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
    virtual const ReactiveProperty<bool>& CanCollectReward() const = 0;
    /// The event's total: the balance and what the claimed medals cost.
    virtual const ReactiveProperty<std::int64_t>& EventXp() const = 0;
    virtual const ReactiveProperty<std::int64_t>& TicketsAmount() const = 0;
    virtual const ReactiveProperty<brackwold::PlayPayment>& PlayPayment() const = 0;
    virtual const ReactiveProperty<double>& TimeRemainingToEventEnd() const = 0;
    /// Whether the player may step down one league now: above the first league, once an event, and only before the
    /// event's experience reaches Bronze (the first two medals' costs).
    virtual bool CanDemote() const = 0;
    /// Steps down one league when CanDemote allows it; the balance starts again from 0. Returns whether the player
    /// moved down.
    virtual bool Demote() = 0;
};

} // namespace brackwold
