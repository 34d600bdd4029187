#pragma once

#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class Container;
class IBossEventFeatureModel;
class IBossEventFeaturePersistence;
class IEventState;

/// A boss-brawl offer (kind 22): on sale while a boss event runs that the player has unlocked, once in each event.
/// The event's record keeps what was bought, so a new event sells them all again.
class BossBrawlOfferModel final : public GenericOfferModel {
public:
    explicit BossBrawlOfferModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }

protected:
    void Setup() override;

private:
    void UpdateEnabled();

    IBossEventFeatureModel& _bossEvent = Inject();
    IBossEventFeaturePersistence& _persistence = Inject();
    const IEventState& _event;
    ReactiveProperty<bool> _enabled;
};

/// Makes the boss event's offers for the shop.
class BossBrawlOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override { return type == IapType::BossBrawlOffer; }
    IIapPackageModel& Create(const IapDefinitionData& definition) override;

private:
    Container& _container = Inject();
};

} // namespace brackwold
