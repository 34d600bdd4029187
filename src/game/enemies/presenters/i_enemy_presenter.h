#pragma once

#include "base/tasks/task.h"
#include "game/enemies/enemy_state_type.h"

namespace brackwold {

class IEnemyModel;

/// A normal enemy, as its attack strategy drives it.
class IEnemyPresenter {
public:
    virtual ~IEnemyPresenter() = default;

    virtual IEnemyModel& Model() const = 0;
    virtual EnemyStateType State() const = 0;
    virtual void SwitchState(EnemyStateType state) = 0;

    virtual Task<> WaitIfImmobilized() = 0;
    virtual void AnimateGoldDrop() = 0;
};

} // namespace brackwold
