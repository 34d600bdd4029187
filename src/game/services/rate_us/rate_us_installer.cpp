#include "game/services/rate_us/rate_us_installer.h"

#include "engine/assets/config.h"
#include "game/services/rate_us/rate_us_model.h"
#include "game/services/rate_us/rate_us_panel.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallRateUsConfig(Container& container) {
    BindConfig<RateUsConfig>(container, "services/rate_us");
}

void InstallRateUs(Container& container) {
    container.BindInterfacesAsSingleTo<RateUsModel, IRateUsModel>().NonLazy();
    BindPanel<RateUsPanelPresenter>(container, "services/rate_us_panel");
}

} // namespace brackwold
