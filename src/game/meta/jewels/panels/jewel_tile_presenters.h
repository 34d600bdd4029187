#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class IJewelAssignmentModel;
class IJewelSelectionModel;
class JewelTileView;
class Widget;

/// A jewel's tile in the jewels panel's inventory and on the info panel: a tap opens the info panel, or picks the
/// jewel for quick assign unless a shop only shows it.
class JewelInventoryPresenter {
public:
    JewelInventoryPresenter(std::shared_ptr<IJewelItemModel> jewel, JewelTileView& view, IDisposer& disposer);

private:
    void OnJewelClicked();

    IJewelAssignmentModel& _assignment = Inject();
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>& _infoPanel = Inject();
    std::shared_ptr<IJewelItemModel> _jewel;
    JewelTileView& _view;
};

using IJewelInventoryPresenterFactory =
    IFactory<JewelInventoryPresenter&, std::shared_ptr<IJewelItemModel>, JewelTileView&, IDisposer&>;

/// The jeweler's filter: the kind and level of the first jewel chosen, or no level while none is.
struct JewelFilter {
    JewelType Type = JewelType::Area;
    int Level = -1;
    bool operator==(const JewelFilter&) const = default;
    bool Matches(const IJewelItemModel& jewel) const {
        return Level == -1 || (jewel.JewelType() == Type && jewel.Level().Value() == Level);
    }
};
inline constexpr JewelFilter NotSelected{};

/// A jewel's tile in the jeweler's list: a tap chooses it or takes it back, and only tiles that match the choice stay
/// open.
class JewelerSlotPresenter {
public:
    JewelerSlotPresenter(std::shared_ptr<IJewelItemModel> jewel, JewelTileView& view,
                         const ReactiveProperty<JewelFilter>& filter,
                         const ReactiveProperty<IJewelSelectionModel*>& selection, IDisposer& disposer);

private:
    void OnSlotClicked();

    IJewelsModel& _jewels = Inject();
    std::shared_ptr<IJewelItemModel> _jewel;
    JewelTileView& _view;
    const ReactiveProperty<IJewelSelectionModel*>& _selection;
    TransientDisposer _perSelection;
};

using IJewelerSlotPresenterFactory =
    IFactory<JewelerSlotPresenter&, std::shared_ptr<IJewelItemModel>, JewelTileView&,
             const ReactiveProperty<JewelFilter>&, const ReactiveProperty<IJewelSelectionModel*>&, IDisposer&>;

/// Notes which new jewels the player has seen: a tile wholly inside the list's window at one of the checks, while the
/// condition holds. They lose their dots when the lifetime ends.
void MonitorElementsVisibility(IDisposer& lifetime, const OrderedDictionary<std::string, JewelTileView*>& tiles,
                               const IJewelsModel& jewels, const Widget& container, std::function<bool()> condition);

} // namespace brackwold
