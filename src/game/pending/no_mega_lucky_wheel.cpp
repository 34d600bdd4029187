/*
 * Binds a mega wheel model for the savegame scope that is inactive for good. It holds no state, so
 * nothing in a savegame can switch it on.
 */
#include "base/inject/container.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoMegaLuckyWheel final : public ILuckyWheelMegaModel {
public:
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
};

const Pending standIn(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoMegaLuckyWheel, ILuckyWheelMegaModel>();
});

} // namespace

} // namespace brackwold
