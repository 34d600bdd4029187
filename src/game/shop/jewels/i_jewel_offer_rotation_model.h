#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

class IGenericOfferModel;

/// The jewel set offer of the day: the starter package while it can be bought, else one of the others by the local
/// day of the month. Null while there is none.
class IJewelOfferRotationModel {
public:
    /// The starter package's catalogue id.
    static constexpr int StarterPackageId = 170;

    virtual ~IJewelOfferRotationModel() = default;

    virtual const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const = 0;
};

} // namespace brackwold
