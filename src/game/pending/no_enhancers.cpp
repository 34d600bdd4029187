/*
 * Binds an enhancer pool for the gameplay scope in which nothing is ever active.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"

namespace brackwold {
namespace {

class IdleEnhancer final : public IEnhanceModel {
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
};

class NoEnhancers final : public IEnhancerModelPool {
    // The reference points to a member, so it is valid only as long as the pool lives.
    IEnhanceModel& BreakableEnhanceModel() override { return _idle; }
    const OrderedDictionary<PotionType, IEnhanceModel*>& EnhanceModel() const override { return _potions; }

    IdleEnhancer _idle;
    // Nothing fills this table, so a lookup finds no enhancer for any potion type.
    OrderedDictionary<PotionType, IEnhanceModel*> _potions;
};

const Pending Enhancers(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoEnhancers, IEnhancerModelPool>();
});

} // namespace
} // namespace brackwold
