#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

class IGenericOfferModel;
enum class WeaponId;

/// The day's card offer of the forge: the cards of one weapon, or jokers, and the shop offer that sells them now.
class IWeaponSmithCardOfferModel {
public:
    virtual ~IWeaponSmithCardOfferModel() = default;

    virtual const ReactiveProperty<WeaponId>& CurrentWeaponId() const = 0;
    virtual const ReactiveProperty<bool>& CurrentCardIsJoker() const = 0;
    /// An offer runs today, and its weapon has forge levels left to buy.
    virtual const ReactiveProperty<bool>& IsOfferOn() const = 0;
    /// The first of the forge's shop offers that can be bought now; published even when it stays the same.
    virtual const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const = 0;
};

} // namespace brackwold
