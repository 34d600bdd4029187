#pragma once

#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class Container;
class IArenaFeatureModel;
class IArenaPersistence;
class IEventState;

/// An arena offer (kind 20), which sells the piggy bank: on sale while the arena runs and the player has cleared a
/// stage of it, once for each arena. Its countdown is the arena's, and a name with "{0}" names the featured weapon.
class ArenaOfferModel final : public GenericOfferModel {
public:
    explicit ArenaOfferModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    std::string LocalizedName() const override;

protected:
    void Setup() override;

private:
    void UpdateEnabled();

    IArenaFeatureModel& _arena = Inject();
    IArenaPersistence& _persistence = Inject();
    const IEventState& _event;
    ReactiveProperty<bool> _enabled;
};

/// Makes the arena's offers for the shop.
class ArenaOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override { return type == IapType::ArenaOffer; }
    IIapPackageModel& Create(const IapDefinitionData& definition) override;

private:
    Container& _container = Inject();
};

} // namespace brackwold
