#pragma once

#include "engine/device/local_store.h"
#include "engine/text/label.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

struct IapCatalogueConfig;
class ItemCatalog;
class ReactiveButton;

class StoreSheetView final : public PanelView {
public:
    Image* Picture = nullptr;
    Label* ProductName = nullptr;
    Label* Price = nullptr;
    ReactiveButton* PayButton = nullptr;
    ReactiveButton* CancelButton = nullptr;

    COMPONENT(StoreSheetView, Picture, ProductName, Price, PayButton, CancelButton);
};

/// The sample store's payment sheet. It tells the player that nothing is charged; closing it cancels the purchase.
/// It also lists the catalogue's products in the store's console, at the euros of each entry less a cent.
class StoreSheetPresenter final : public PanelPresenter<StoreSheetView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    LocalStore& _store = Inject();
    const IapCatalogueConfig& _catalogue = Inject();
    const ItemCatalog& _items = Inject();
    std::optional<StoreSheetRequest> _request;
    bool _isPaid = false;
};

} // namespace brackwold
