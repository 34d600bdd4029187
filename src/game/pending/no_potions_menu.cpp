/*
 * Binds a presenter for the gameplay scope whose potions menu never counts as open, so code that
 * watches the flag goes on as if the menu were closed.
 */
#include "base/inject/container.h"
#include "base/reactive/reactive_property.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"

namespace brackwold {

namespace {

class NoPotionsMenu final : public IPotionsHudPresenter {
public:
    const ReactiveProperty<bool>& PotionsMenuIsOpened() const override { return AlwaysFalseProperty(); }
};

const Pending potionsMenu(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoPotionsMenu, IPotionsHudPresenter>();
});

} // namespace

} // namespace brackwold
