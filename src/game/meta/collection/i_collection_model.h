#pragma once

#include "game/enemies/enemy_id.h"

namespace brackwold {

/// What the player has discovered, and what that is worth.
class ICollectionModel {
public:
    virtual ~ICollectionModel() = default;

    /// The fraction of extra damage that claimed bounties give against an enemy.
    virtual float GetBonusDamageAgainstEnemy(EnemyId enemy) const = 0;
};

} // namespace brackwold
