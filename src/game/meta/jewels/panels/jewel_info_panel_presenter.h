#pragma once

#include "game/meta/jewels/panels/jewel_tile_presenters.h"
#include "game/meta/jewels/panels/jeweler_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IAudioService;
class IGenericMessageService;
struct EffectsConfig;

/// One jewel, with the button that sets it into the first open empty socket or takes it out. A second jewel of a
/// worn unique kind is refused with a toast.
class JewelInfoPanelPresenter final : public PanelPresenter<JewelInfoPanelView> {
public:
    void Initialize() override;

private:
    void SetupView(const std::shared_ptr<IJewelItemModel>& jewel);
    void OnEquippedClicked(const std::shared_ptr<IJewelItemModel>& jewel);

    IJewelInventoryPresenterFactory& _tiles = Inject();
    IJewelsModel& _jewels = Inject();
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>& _trigger = Inject();
    IGenericMessageService& _messages = Inject();
    IAudioService& _audio = Inject();
    const EffectsConfig& _effects = Inject();
    TransientDisposer _transientDisposer{Lifetime()};
};

} // namespace brackwold
