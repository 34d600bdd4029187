/*
 * Binds a mapping for the savegame scope that changes nothing.
 */
#include "base/inject/container.h"
#include "game/enemies/i_enemy_archetype_mapping_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoEnemyArchetypes final : public IEnemyArchetypeMappingModel {
public:
    // Each type maps to itself, so an enemy keeps the look of its own type.
    EnemyNormalType GetVisualMapping(EnemyNormalType type) const override { return type; }
};

const Pending standIn(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoEnemyArchetypes, IEnemyArchetypeMappingModel>();
});

} // namespace

} // namespace brackwold
