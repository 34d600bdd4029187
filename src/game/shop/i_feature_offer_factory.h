#pragma once

#include "game/shop/catalogue/iap_type.h"

namespace brackwold {

class IGenericOfferModel;
class IapDefinitionData;

/// Makes the models of one feature's offers, which follow that feature's state. Bind one in the savegame scope
/// (`BindInterfacesAsSingleTo<WheelOffers, IFeatureOfferFactory>()`); the shop's factory asks them before its own.
class IFeatureOfferFactory {
public:
    virtual ~IFeatureOfferFactory() = default;

    virtual bool Makes(IapType type) const = 0;
    /// Set up and ready, for the shop's lifetime. A feature's offer counts down its window like any other.
    virtual IGenericOfferModel& Create(const IapDefinitionData& definition) = 0;
};

} // namespace brackwold
