#pragma once

#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class IArenaFeatureModel;
class IArenaModeConfig;
class ICollectionPersistence;
class IWeaponSmithPersistence;
struct PowerUpsConfig;

/// A forge offer: jokers, or the cards of the day's weapon. It is on sale while the day's card offer is of its kind,
/// the arena has opened, the weapon has forge levels left and it was not bought today; each purchase is recorded by
/// its day.
class WeaponSmithOfferModel final : public GenericOfferModel {
public:
    using Factory = IFactory<WeaponSmithOfferModel&, const IapDefinitionData&>;

    explicit WeaponSmithOfferModel(const IapDefinitionData& definition) : GenericOfferModel(definition) {}

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }

protected:
    void Setup() override;

private:
    DateOnly Today() const;
    bool IsOnSaleToday() const;

    IWeaponSmithPersistence& _forge = Inject();
    ICollectionPersistence& _collection = Inject();
    const IArenaModeConfig& _arena = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const IArenaFeatureModel& _arenaFeature = Inject();
    ReactiveProperty<bool> _enabled;
};

} // namespace brackwold
