#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class PowerUpsInUseView;

/// Fills a strip with the weapons and tomes that the hero owns.
class IPowerUpsInGamePresenter {
public:
    virtual ~IPowerUpsInGamePresenter() = default;

    /// The strip is a snapshot, and follows no change until the next call.
    virtual void Update() = 0;
    /// Hides the tooltips.
    virtual void Close() = 0;
};

using IPowerUpsInGamePresenterFactory = IFactory<IPowerUpsInGamePresenter&, PowerUpsInUseView&>;

} // namespace brackwold
