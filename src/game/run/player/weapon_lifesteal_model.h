#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

namespace brackwold {

class IGameEventsModel;
class IPlayerHealthModel;
class IPowerUpsPool;
struct EnemyDamagedEvent;

/// Heals a share of the maximum health for each direct hit of a weapon with lifesteal, however hard the hit.
class WeaponLifestealModel final : public IInitializable {
public:
    void Initialize() override;

private:
    void Steal(const EnemyDamagedEvent& hit);

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IPlayerHealthModel& _health = Inject();
    IPowerUpsPool& _powerUps = Inject();
};

} // namespace brackwold
