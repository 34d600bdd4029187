#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The popup that offers the premium battle pass.
class IBattlePassPopupModel {
public:
    virtual ~IBattlePassPopupModel() = default;

    /// Whether there is an offer to show; what leads to the popup hides while there is none.
    virtual const ReactiveProperty<bool>& HasOffer() const = 0;
    virtual void OpenDefault() = 0;
};

} // namespace brackwold
