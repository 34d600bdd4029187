#pragma once

#include "game/services/purchases/open_purchases.h"
#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class Container;
class ITimeLimitedEventPersistence;

/// A league event's offer (kind 7): sold once in each event, as the league event keeps its purchases by event. When
/// it goes on sale is up to its unlock conditions (the event live, a medal claimed, a league). A payment delivered
/// after the event it was made in is no purchase of the event that runs then.
class TimeLimitedEventIapPackageModel final : public GenericOfferModel {
public:
    explicit TimeLimitedEventIapPackageModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    void InitiatePurchase() override;

protected:
    void Setup() override;

private:
    ITimeLimitedEventPersistence& _persistence = Inject();
    ReactiveProperty<bool> _enabled;
    /// The event of each purchase begun.
    OpenPurchases<int> _open;
};

/// Makes the league event's offers for the shop.
class TimeLimitedEventOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override { return type == IapType::TimeLimitedEventOffer; }
    IGenericOfferModel& Create(const IapDefinitionData& definition) override;

private:
    Container& _container = Inject();
};

} // namespace brackwold
