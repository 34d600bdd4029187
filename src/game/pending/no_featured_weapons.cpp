/*
 * Binds two services for the savegame scope: an arena schedule that never features a weapon, and
 * the list of weapons that the forge is open to.
 */
#include "base/inject/container.h"
#include "game/modes/arena/i_arena_schedule.h"
#include "game/modes/arena/i_weaponsmith_unlocked_provider.h"
#include "game/pending/pending_installer.h"
#include "game/powerups/power_ups_config.h"

namespace brackwold {
namespace {

class NoArenaEvents final : public IArenaSchedule {
public:
    const ReactiveProperty<std::optional<WeaponId>>& LatestFeaturedWeapon() const override { return _none; }

private:
    // Default-constructed and never set, so the optional inside holds no weapon.
    ReactiveProperty<std::optional<WeaponId>> _none;
};

/// Without the arena's events, the forge opens for every weapon that the tuning lets into it.
class ForgeEnabledWeapons final : public IWeaponsmithUnlockedProvider {
public:
    ForgeEnabledWeapons() {
        // Runs once and keeps the order of the tuning: if the first and third of three weapons are
        // enabled, the list holds those two in that order.
        for (const WeaponData& weapon : _powerUps.Weapons) {
            if (weapon.ForgeEnabled)
                _weapons.push_back(weapon.WeaponId);
        }
    }
    const std::vector<WeaponId>& UnlockedWeapons() const override { return _weapons; }

private:
    // Filled by its initializer before the constructor's body runs, which is why the loop can
    // already read it.
    const PowerUpsConfig& _powerUps = Inject();
    std::vector<WeaponId> _weapons;
};

const Pending featuredWeapons(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoArenaEvents, IArenaSchedule>();
    container.BindInterfacesAsSingleTo<ForgeEnabledWeapons, IWeaponsmithUnlockedProvider>();
});

} // namespace
} // namespace brackwold
