#include "base/inject/container.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/modes/arena/i_arena_schedule.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoForgeOffer final : public IWeaponSmithPersistence {
public:
    std::optional<WeaponId> CurrentOfferWeapon() const override { return std::nullopt; }
    std::vector<int> GetOffersBoughtToday(DateOnly) const override { return {}; }
};

class NoArenaEvents final : public IArenaSchedule {
public:
    const ReactiveProperty<std::optional<WeaponId>>& LatestFeaturedWeapon() const override { return _none; }

private:
    ReactiveProperty<std::optional<WeaponId>> _none;
};

const Pending featuredWeapons(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoForgeOffer, IWeaponSmithPersistence>();
    container.BindInterfacesAsSingleTo<NoArenaEvents, IArenaSchedule>();
});

} // namespace
} // namespace brackwold
