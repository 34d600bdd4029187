#pragma once

#include "base/reactive/observable.h"
#include "base/tasks/task.h"

namespace brackwold {

class EnemyDropItemView;
class IPickUpItemView;

struct PickUpRequest {
    IPickUpItemView* View = nullptr;
    /// The item is applied where it lies, with no flight.
    bool IsInstant = false;
};

/// Pulls enemy drops to the hero from any distance.
class IMagnetItemEffect {
public:
    virtual ~IMagnetItemEffect() = default;

    virtual Observable<PickUpRequest> PickUpItem() const = 0;

    /// Sweeps the field after a wave. Health is thrown away, and so is whatever has not arrived in five seconds.
    virtual Task<> InitiateFinalMagnetism() = 0;
    virtual void InitiateOneTimeMagnetism() = 0;
    virtual void InitiateOneTimeMagnetism(EnemyDropItemView& view) = 0;
    /// Throws health away.
    virtual void PickUpItemsInstantly() = 0;
};

} // namespace brackwold
