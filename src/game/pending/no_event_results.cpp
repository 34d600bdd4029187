/*
 * Binds an arena persistence for the savegame scope that remembers nothing.
 */
#include "base/inject/container.h"
#include "base/reactive/reactive_property.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoArenaProgress final : public IArenaPersistence {
public:
    const ReactiveProperty<int>& Progress() const override { return ZeroIntProperty(); }
    // The update is dropped: after a call with 5, Progress() still reads 0.
    void UpdateProgress(const std::string&, int) override {}
    // The index is ignored, so each offer looks as if it had never been bought.
    const ReactiveProperty<int>& GetPurchasedAmount(int) override { return ZeroIntProperty(); }
};

const Pending arenaProgress(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoArenaProgress, IArenaPersistence>();
});

} // namespace

} // namespace brackwold
