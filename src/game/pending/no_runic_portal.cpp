/*
 * Accepts the request for a discounted opening and forgets it, since no state is kept. Bound in
 * the savegame scope.
 */
#include "base/inject/container.h"
#include "game/meta/gacha/i_runic_portal_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoRunicPortal final : public IRunicPortalModel {
public:
    void OpenWithDiscountNextTime() override {}
};

const Pending portal(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoRunicPortal, IRunicPortalModel>();
});

} // namespace

} // namespace brackwold
