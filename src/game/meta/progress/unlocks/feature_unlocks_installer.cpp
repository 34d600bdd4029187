/*
 * Binds the model and the panel in separate steps. The presenter injects IFeatureUnlockedModel, so
 * the container given to the second step must be able to resolve what the first one bound.
 */
#include "game/meta/progress/unlocks/feature_unlocks_installer.h"

#include "game/meta/progress/unlocks/feature_unlocked_model.h"
#include "game/meta/progress/unlocks/feature_unlocked_panel_presenter.h"
#include "game/meta/progress/unlocks/new_feature_view.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallFeatureUnlocks(Container& container) {
    container.BindInterfacesAsSingleTo<FeatureUnlockedModel, IFeatureUnlockedModel>();
}

void InstallFeatureUnlockedPanel(Container& container) {
    BindViewPool<NewFeatureView>(container, "main_screen/new_feature");
    BindPanel<FeatureUnlockedPanelPresenter>(container, "main_screen/feature_unlocked_panel");
}

} // namespace brackwold
