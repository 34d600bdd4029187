#pragma once

#include "game/powerups/weapon_id.h"

namespace brackwold {

/// The player's current quests.
class IQuestsPoolModel {
public:
    virtual ~IQuestsPoolModel() = default;

    /// Whether an unfinished daily, weekly or lucky-wheel quest asks for that very weapon.
    virtual bool HasOpenQuestFor(WeaponId weaponId) const = 0;
};

} // namespace brackwold
