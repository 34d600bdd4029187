#include "game/meta/equipment/equipment_main_ui_installer.h"

#include "base/inject/container.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"

namespace brackwold {

void InstallEquipmentMainUI(Container& container) {
    container.BindInterfacesAsSingleTo<LoadOutMenuBarTabs, ILoadOutMenuBarTabs>();
    container.BindFactory<ILoadOutMenuBarPresenterFactory, LoadOutMenuBarPresenter>();
}

} // namespace brackwold
