/*
 * Binds the catalogue's config, the local store behind its platform interface and the payment
 * sheet's panel into the container it is given.
 */
#include "game/services/purchases/store_installer.h"

#include "engine/assets/config.h"
#include "game/app/game_options.h"
#include "game/services/purchases/store_sheet_presenter.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallStore(Container& container) {
    BindConfig<IapCatalogueConfig>(container, "shop/iap_catalogue");
    // The options may be absent, so the pointer is tested before its key is read.
    const GameOptions* options = container.TryResolve<GameOptions>();
    container.BindInterfacesAsSingleTo<LocalStore, IStorePlatform>(options ? options->StoreSigningKey : std::string());
    BindPanel<StoreSheetPresenter>(container, "services/store_sheet");
}

} // namespace brackwold
