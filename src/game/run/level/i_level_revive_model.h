#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// Counts the run's revives, and prices the next one.
class ILevelReviveModel {
public:
    virtual ~ILevelReviveModel() = default;

    virtual int RevivedCount() const = 0;
    virtual int FreeRevivesUsed() const = 0;
    virtual int FreeRevivesTotal() const = 0;
    virtual int GemsCostToRevive() const = 0;
    virtual void IncreaseReviveCount() = 0;

    /// Takes the payment, by way of the shop if gems are short. The caller revives the hero.
    virtual Task<bool> TryReviveWithGems() = 0;

    int FreeRevivesRemaining() const { return FreeRevivesTotal() - FreeRevivesUsed(); }
    int PaidRevivesCount() const { return RevivedCount() - FreeRevivesUsed(); }
    bool ShouldShowAdRevive() const { return FreeRevivesRemaining() < 1 && PaidRevivesCount() == 0; }
};

} // namespace brackwold
