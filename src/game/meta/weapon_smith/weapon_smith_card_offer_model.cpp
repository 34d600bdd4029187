/*
 * Works out which weapon's card the forge offers today and which shop package sells it. Server
 * time, a replaced arena bundle and changes in the weapons' bought levels feed DetermineOffer,
 * which reads the day table and publishes the result. Independently, changes in the availability
 * of forge packages feed ChooseShopOffer. The two share no state, so a card offer can be on while
 * no package is chosen.
 */
#include "game/meta/weapon_smith/weapon_smith_card_offer_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/online/i_server_time_provider.h"
#include "game/powerups/power_ups_config.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_generic_offer_model.h"

namespace brackwold {

namespace {

bool IsForgeOffer(const IIapPackageModel& offer) {
    const IapType type = offer.Definition().IapType();
    return type == IapType::WeaponSmithOfferJoker || type == IapType::WeaponSmithOfferSpecific;
}

} // namespace

void WeaponSmithCardOfferModel::Initialize() {
    // A newly loaded arena bundle brings its own day table.
    std::vector<Observable<Unit>> changes{_serverTime.LastReceivedTime().AsUnit(), _arena.OnConfigOverride()};
    for (const auto& [weapon, record] : _collection.Weapons())
        changes.push_back(record->WeaponsmithLevels().ObserveCountChanged().AsUnit());
    Merge(changes).Subscribe([this] { DetermineOffer(); }).AddTo(_disposer);

    std::vector<Observable<Unit>> purchasable;
    // The packages are gathered once here, so one that joins the shop's list later is not watched,
    // though ChooseShopOffer would still find it on its next run.
    for (IGenericOfferModel* offer : _shop->AllGenericOffers()) {
        if (IsForgeOffer(*offer))
            purchasable.push_back(offer->AvailableForPurchase().AsUnit());
    }
    if (purchasable.empty())
        return;
    Merge(purchasable).SamplePerFrame().Subscribe([this] { ChooseShopOffer(); }).AddTo(_disposer);
    ChooseShopOffer();
}

void WeaponSmithCardOfferModel::DetermineOffer() {
    const DateOnly today = DateOnly::FromDateTimeOffset(_clock.ToLocal(_serverTime.LastReceivedTime().Value()));
    const std::optional<ForgeOfferData> offer = _arena.EventsConfig().TryGetOfferData(today);
    // Without an entry for the day only the flag falls; the weapon, the joker flag and the
    // savegame keep the previous offer.
    if (!offer) {
        _isOfferOn.Set(false);
        return;
    }
    _currentWeaponId.Set(offer->WeaponId);
    _currentCardIsJoker.Set(offer->IsJoker);
    _persistence.SetCurrentOfferData(offer->IsJoker, offer->WeaponId);
    const WeaponData& weapon = _powerUps.GetWeaponConfig(offer->WeaponId);
    const int bought = _collection.GetWeapon(offer->WeaponId).WeaponsmithLevels().Count();
    // A finished ladder ends the offer: with five levels, four bought keep it on and five turn it
    // off.
    _isOfferOn.Set(bought < static_cast<int>(weapon.WeaponsmithUpgradeLevels.size()));
}

void WeaponSmithCardOfferModel::ChooseShopOffer() {
    IGenericOfferModel* chosen = nullptr;
    for (IGenericOfferModel* offer : _shop->AllGenericOffers()) {
        if (IsForgeOffer(*offer) && offer->AvailableForPurchase().Value()) {
            chosen = offer;
            break;
        }
    }
    _currentOffer.SetAndForceNotify(chosen);
}

} // namespace brackwold
