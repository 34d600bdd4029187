#pragma once

#include "base/inject/inject.h"
#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class IArenaModeConfig;
class IClock;
class ICollectionPersistence;
class IServerTimeProvider;
class IShopModel;
class IWeaponSmithPersistence;
struct PowerUpsConfig;

/// Works out the day's card offer by the local day of the last server time, from the day table of the arena's events
/// in force, remembers it in the savegame, and picks the first of the forge's shop offers that can be bought now.
class WeaponSmithCardOfferModel final : public IWeaponSmithCardOfferModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<WeaponId>& CurrentWeaponId() const override { return _currentWeaponId; }
    const ReactiveProperty<bool>& CurrentCardIsJoker() const override { return _currentCardIsJoker; }
    const ReactiveProperty<bool>& IsOfferOn() const override { return _isOfferOn; }
    const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const override { return _currentOffer; }

private:
    void DetermineOffer();
    void ChooseShopOffer();

    IDisposer& _disposer = Inject();
    IWeaponSmithPersistence& _persistence = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const IClock& _clock = Inject();
    const IArenaModeConfig& _arena = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    ICollectionPersistence& _collection = Inject();
    Lazy<IShopModel> _shop;
    ReactiveProperty<WeaponId> _currentWeaponId{WeaponId::PoisonDarts};
    ReactiveProperty<bool> _currentCardIsJoker;
    ReactiveProperty<bool> _isOfferOn;
    ReactiveProperty<IGenericOfferModel*> _currentOffer{nullptr};
};

} // namespace brackwold
