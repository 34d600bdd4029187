#pragma once

#include "base/tasks/task_owner.h"
#include "game/economy/item_dto.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <optional>

namespace brackwold {

class IGenericMessageService;
class IScalableRewardsCalculator;
class ISocialModel;
class ILeaderboardModel;
class IShopPanelTrigger;
class ITransactionProcessor;
class TextField;
class ItemCatalog;
class PlayerRenameModel;

class PlayerNameChangePanelView final : public PanelView {
public:
    TextField* InputField = nullptr;
    ReactiveButton* ChangeNameBtn = nullptr;

    void SetLoadingVisible(bool visible) { ChangeNameBtn->SetLoadingVisible(visible); }

    COMPONENT(PlayerNameChangePanelView, InputField, ChangeNameBtn);
};

/// Renames the player for one wave's worth of coins, through the rename model, which pays the price and gives it back
/// when the name is not taken. A player who cannot pay is taken to the shop, and one whose name was not changed is
/// told so.
class PlayerNameChangePanelPresenter final : public PanelPresenter<PlayerNameChangePanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    ItemDto Price() const;
    void SetButtonInteractable();
    Task<> RenameAsync();

    ISocialModel& _social = Inject();
    PlayerRenameModel& _renames = Inject();
    ILeaderboardModel& _leaderboards = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IScalableRewardsCalculator& _rewards = Inject();
    const ItemCatalog& _catalog = Inject();
    IShopPanelTrigger& _shop = Inject();
    IGenericMessageService& _messages = Inject();
    ItemDto _renamePayment;
    std::string _oldName;
    bool _renaming = false;
};

} // namespace brackwold
