#pragma once

#include "base/reactive/observable.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

class IIapDefinitionData;
struct SpriteRef;

/// The live state of one real-money offer: what it costs, whether it can be bought now, and what it grants.
class IIapPackageModel {
public:
    virtual ~IIapPackageModel() = default;

    virtual const IIapDefinitionData& Definition() const = 0;
    /// The store's price, or the loading text until the store is ready.
    virtual const ReactiveProperty<std::string>& PriceString() const = 0;
    virtual const ReactiveProperty<bool>& AlreadyBought() const = 0;
    virtual const ReactiveProperty<bool>& UnlockConditionReached() const = 0;
    virtual const ReactiveProperty<bool>& AvailableForPurchase() const = 0;
    /// Available, and shown in the shop.
    virtual const ReactiveProperty<bool>& Visible() const = 0;
    /// A bought offer stays available.
    virtual bool IsRepurchasable() const = 0;
    /// The gate of the offer's own feature: its timer runs, its event is live.
    virtual const ReactiveProperty<bool>& Enabled() const = 0;
    /// Starts the store's purchase. Offer it only while the offer is available: this does not check.
    virtual void InitiatePurchase() = 0;
    virtual int Priority() const = 0;
    /// What one purchase grants at the player's present progress.
    virtual const ReactiveProperty<ItemList>& Payouts() const = 0;
    virtual bool IsTimeLimited() const = 0;
    virtual bool HasBubble() const = 0;
    virtual std::string LocalizedName() const = 0;
    virtual const ReactiveProperty<ItemList>& FirstTimeBonusPayouts() const = 0;
    /// The next purchase also pays the first-time bonus.
    virtual const ReactiveProperty<bool>& HasFirstTimePurchaseBonus() const = 0;
    virtual const SpriteRef& BubbleIcon() const = 0;
    /// Writes what a purchase of this offer changes beyond the holdings: a bought mark, a count, a rotation. The
    /// grant's transaction calls it, once for each store transaction, so that the save after the grant holds all of it.
    virtual void RecordPurchase() = 0;
    /// Each purchase of this offer as it is recorded, inside its transaction: the one place to keep a record of it.
    virtual Observable<Unit> OnPurchaseRecorded() const = 0;
};

} // namespace brackwold
