#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IMainScreenButtons;
class IPanelManagementService;
class IShopButtonModel;
class IShopPanelTrigger;
class ITutorialModel;

/// The main screen's shop button, with its badge and its "free" mark. During the chest lesson it opens the shop at
/// the chests.
class ShopButtonPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void OpenShop();

    IDisposer& _disposer = Inject();
    IMainScreenButtons& _buttons = Inject();
    IShopButtonModel& _model = Inject();
    IShopPanelTrigger& _trigger = Inject();
    IPanelManagementService& _panels = Inject();
    ITutorialModel& _tutorial = Inject();
};

} // namespace brackwold
