/*
 * Binds a lucky wheel that is never active and a spawner that never places its items. The first
 * belongs to the savegame scope, the second to the gameplay scope.
 */
#include "base/inject/container.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoLuckyWheel final : public ILuckyWheelNormalModel, public ILuckyWheelNormalPersistence {
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
    TemplateRef BreakableItemTemplate() const override { return {}; }
    // The date is dropped, so nothing here remembers that a rare item appeared today.
    void SetRareBreakableSpawnedToday(DateTimeOffset) override {}
};

class NoWheelTokens final : public ILuckyWheelNormalBreakableItemSpawner {
    // Null on each call: no item was placed on the slice.
    BreakableItemView* Spawn(LevelBackgroundSliceView&) override { return nullptr; }
};

const Pending wheel(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoLuckyWheel, ILuckyWheelNormalModel, ILuckyWheelNormalPersistence>();
});

const Pending tokens(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoWheelTokens, ILuckyWheelNormalBreakableItemSpawner>();
});

} // namespace

} // namespace brackwold
