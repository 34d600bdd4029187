#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class IGenericMessageService;
class IJewelAssignmentModel;
class IJewelsPanelModel;
class IPanelManagementService;
class JewelSlotView;
struct EffectsConfig;
struct FeatureUnlockConfig;

/// One socket on a view. On the equipment screens a tap leads to the jewels panel, or says why the socket is closed;
/// on the jewels panel it opens the jewel's info panel or takes part in quick assign.
class JewelSlotPresenter {
public:
    /// One that clears on refresh drops what it bound before it binds again.
    JewelSlotPresenter(JewelSlotView& view, IJewelSlotModel& slot, IDisposer& disposer, bool clearOnRefresh);

    void OnEquippedItemChange(IJewelSlotModel& slot);

private:
    bool FeatureUnlocked() const;
    void SetupJewel(const IJewelSlotModel& slot, const IJewelItemModel& jewel, int level);
    void OnSlotClicked(IJewelSlotModel& slot);

    IJewelsModel& _jewels = Inject();
    IJewelAssignmentModel& _assignment = Inject();
    IJewelsPanelModel& _panelModel = Inject();
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>& _infoPanel = Inject();
    IPanelManagementService& _panels = Inject();
    IGenericMessageService& _messages = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const EffectsConfig& _effects = Inject();
    JewelSlotView& _view;
    TransientDisposer _lifetime;
    TransientDisposer _jewelLevel;
    bool _clearDisposer;
};

using IJewelSlotPresenterFactory = IFactory<JewelSlotPresenter&, JewelSlotView&, IJewelSlotModel&, IDisposer&, bool>;

} // namespace brackwold
