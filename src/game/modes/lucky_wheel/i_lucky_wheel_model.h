#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"

#include <string>
#include <utility>
#include <vector>

namespace brackwold {

struct LuckyWheelBaseSettings;
struct LuckyWheelBaseThemeConfig;

/// What both wheels answer while an event is current; the panels read them only while the wheel is active.
class ILuckyWheelModel {
public:
    /// The spins of a batch, on either wheel.
    static constexpr int SpinMultipleAmount = 10;

    virtual ~ILuckyWheelModel() = default;

    /// The event last found running; none before the first.
    virtual const LuckyWheelBaseSettings* BaseSettings() const = 0;
    virtual const LuckyWheelBaseThemeConfig& CurrentBaseTheme() const = 0;
    /// One per sector, scaled, with owned heroes replaced; a new list on every call.
    virtual ItemList Rewards() const = 0;
    /// The payouts by the same rule, with their required spins.
    virtual std::vector<std::pair<ItemDto, int>> SpinBonuses() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    /// To the end of a running event, or to the start of one that waits.
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual bool ShouldShowPopup() const = 0;
    virtual int SpinsToday() const = 0;
    virtual int TotalSpinsForEvent() const = 0;
    virtual int CollectedSpinBonus() const = 0;
    virtual int SpinMultipleGemPrice() const = 0;
    virtual int SpinMultipleCost() const = 0;
    /// Gems for the units of a batch that the player lacks: each costs its share of the batch's gem price, so that a
    /// batch topped up wholly with gems costs what ten spins bought with gems do. Rounded up.
    std::int64_t GemPriceForMissing(std::int64_t missing) const {
        const std::int64_t cost = SpinMultipleCost();
        return cost <= 0 ? 0 : (static_cast<std::int64_t>(SpinMultipleGemPrice()) * missing + cost - 1) / cost;
    }
    virtual int Id() const = 0;
    /// The id again, published after each look at the schedule once that look has made its event current, so that
    /// whoever hears of a new event finds its settings. Activity is published before it.
    virtual const ReactiveProperty<int>& CurrentId() const = 0;
    /// The next sector, drawn by weight from the wheel's saved generator.
    virtual int GetNextSpin() = 0;
    virtual void SetPanelSeen() = 0;
    virtual void IncreaseTotalSpinCountForEvent() = 0;
    virtual void VisitBubbleNotification() = 0;
    /// Reached and not yet collected; several may be claimable at once, and they are paid in order.
    virtual bool CanClaimSpinBonus(int bonus) const = 0;
    virtual void IncreaseReceivedSpinBonuses() = 0;
    /// Records the offer as bought in the event that its delivery belongs to, else in the current one.
    virtual void SetOfferBought(int offerId) = 0;
    virtual bool OfferBought(int offerId) const = 0;
    /// Called as the offer's purchase begins, so that a delivery settled later counts in this event.
    virtual void KeepPurchase(const std::string& storeId) = 0;
};

} // namespace brackwold
