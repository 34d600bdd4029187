#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

namespace brackwold {

class IGameplayStatModifierPool;
class IPlayerHealthModel;
class IPlayerStatsModel;

/// Raises weapon damage for every whole percent of health that the hero lacks.
class ExtraDamageMissingHealthPercentModel final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    IGameplayStatModifierPool& _modifiers = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerStatsModel& _stats = Inject();
};

} // namespace brackwold
