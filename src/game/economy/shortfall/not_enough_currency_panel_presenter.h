#pragma once

#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/shortfall/not_enough_currency_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IGenericMessageService;
class ILevelStarterModel;
class IShopPanelTrigger;
class ITransactionProcessor;
class ItemCatalog;

/// Lists what a price lacks, and offers it for gems where it can, or else a run to earn it in.
class NotEnoughCurrencyPanelPresenter final : public PanelPresenter<NotEnoughCurrencyPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OpenPanel(const NotEnoughCurrencyDto& request);
    void ShowMissingItems();
    /// Whether only the runic portal gives what is lacking.
    bool IsForThePortal() const;
    void OpenShop();
    void Buy();

    const ItemCatalog& _catalog = Inject();
    INotEnoughCurrencyModel& _model = Inject();
    ITransactionProcessor& _transactions = Inject();
    IGenericMessageService& _messages = Inject();
    Lazy<ILevelStarterModel> _levelStarter;
    Lazy<IShopPanelTrigger> _shop;
    ItemList _missing;
    std::function<void()> _openShop;
    std::optional<std::int64_t> _gemPrice;
};

} // namespace brackwold
