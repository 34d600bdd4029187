/*
 * Fills the pool of forge models and moves the shared selection when a weapon is picked. The pool
 * must be initialised before the panel looks up a weapon in it.
 */
#include "game/meta/weapon_smith/weapon_smith_models.h"

#include "game/app/logging/i_logger.h"
#include "game/powerups/power_ups_config.h"

#include <stdexcept>

namespace brackwold {

void WeaponSmithItemModelPool::Initialize() {
    for (const WeaponData& weapon : _powerUps.Weapons) {
        // Evolutions are left out because the model's constructor throws for them; GetWeapon
        // throws for them too.
        if (weapon.WeaponType == WeaponType::Normal || weapon.WeaponType == WeaponType::Hero)
            _models.Add(weapon.WeaponId, &_factory.Create(weapon));
    }
}

IWeaponSmithItemModel& WeaponSmithItemModelPool::GetWeapon(WeaponId weapon) const {
    if (IWeaponSmithItemModel* const* model = _models.Find(weapon))
        return **model;
    throw std::logic_error(fmt::format("Weapon {0} is not implemented, use Hero or Normal weapon type.", weapon));
}

IWeaponSmithItemModel& WeaponSmithPanelModel::SetSelectedWeapon(WeaponId weapon) {
    IWeaponSmithItemModel& model = _pool->GetWeapon(weapon);
    _selectedWeapon = &model;
    // A weapon with a closed forge still becomes the selected one, but the stat selection stays
    // where it was.
    if (!model.IsWeaponForgeUnlocked())
        return model;
    const int bought = model.BoughtLevels();
    // Tested before IsMaxLevel, since an empty ladder also counts as full and ActiveOption(0)
    // would read index -1.
    if (model.MaxLevel() == 0) {
        _logger.Error("Weapon {0} has no weaponsmith levels set!", weapon);
        SetSelectedStat({1, 0});
    } else if (model.IsMaxLevel().Value()) {
        SetSelectedStat({bought, model.ActiveOption(bought)});
    } else {
        SetSelectedStat({bought + 1, 0});
    }
    return model;
}

} // namespace brackwold
