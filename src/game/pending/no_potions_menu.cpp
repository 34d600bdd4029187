#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"

namespace brackwold {

namespace {

class NoPotionsMenu final : public IPotionsHudPresenter {
public:
    bool PotionsMenuIsOpened() const override { return false; }
};

const Pending potionsMenu(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoPotionsMenu, IPotionsHudPresenter>();
});

} // namespace

} // namespace brackwold
