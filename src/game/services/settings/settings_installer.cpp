/*
 * Registers the performance services, the language selection and the settings panels with a
 * dependency container, through three functions that can each be applied to a different container.
 * The functions share no state and only add bindings to the container they are given.
 */
#include "game/services/settings/settings_installer.h"

#include "engine/assets/config.h"
#include "game/services/performance/performance_service.h"
#include "game/services/performance/performance_telemetry_service.h"
#include "game/services/settings/language_config.h"
#include "game/services/settings/language_selection_panel.h"
#include "game/services/settings/settings_panel_presenter.h"
#include "game/services/settings/shipped_pages.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallPerformanceMode(Container& container) {
    container.BindInterfacesAsSingleTo<LocalPerformanceTelemetryService, IPerformanceTelemetryService>();
    container.BindInterfacesAsSingleTo<PerformanceService, IPerformanceService>();
}

void InstallLanguageSelection(Container& container) {
    BindConfig<LanguageConfig>(container, "services/languages");
    BindViewPool<LanguageButton>(container, "services/settings/language_button");
    BindPanel<LanguageSelectionPanelPresenter>(container, "services/settings/language_panel");
}

void InstallSettingsPanel(Container& container) {
    BindPanel<SettingsPanelPresenter>(container, "services/settings/panel");
    // SettingsPanelPresenter opens the support and store pages by their view types, so both are
    // bound together with the panel that leads to them.
    BindPanel<SupportPagePanelPresenter>(container, "services/settings/support_page");
    BindPanel<StorePagePanelPresenter>(container, "services/settings/store_page");
}

} // namespace brackwold
