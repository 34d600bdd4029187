/*
 * Answers the battle pass persistence with a premium flag that is always false, and binds that
 * answer together with BattlePassConfig. A static object registers the binding, which runs once
 * InstallPending is called for the savegame scope.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {
namespace {

class NoPremiumBattlePass final : public IBattlePassPersistence {
    // Private here, so callers reach it only through the interface.
    const ReactiveProperty<bool>& IsPremiumActive() const override { return AlwaysFalseProperty(); }
};

const Pending BattlePass(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoPremiumBattlePass, IBattlePassPersistence>();
    container.BindInterfacesAsSingleTo<BattlePassConfig>();
});

} // namespace
} // namespace brackwold
