/*
 * Binds a collection model for the savegame scope that grants no bonus damage.
 */
#include "base/inject/container.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoBounties final : public ICollectionModel {
public:
    // The id is not looked at, so an enemy unknown to the collection gets 0 as well.
    float GetBonusDamageAgainstEnemy(EnemyId) const override { return 0; }
};

const Pending standIn(PendingScope::Savegame,
                      [](Container& container) { container.BindInterfacesAsSingleTo<NoBounties, ICollectionModel>(); });

} // namespace

} // namespace brackwold
