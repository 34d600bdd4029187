#pragma once

#include "base/tasks/task_owner.h"
#include "engine/scene/i_view_pool.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"
#include "game/meta/loadouts/i_loadout_model.h"
#include "game/meta/loadouts/loadout_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IBattlePassPopupModel;
class IGenericMessageService;
class IShopPanelTrigger;
class ItemCatalog;
struct FeatureUnlockConfig;
struct JewelsConfig;
struct SpritesConfig;

/// Draws a load-out on a card: the hero, each piece that is still owned in its rarity's frame, and the jewels of its
/// sockets, which are open by the rarity of the piece.
class LoadOutCardRenderer {
protected:
    void Render(FullLoadOutView& view, const ILoadOutContents& model, const LoadOutSlot& slot, IDisposer& levels);

    const ItemCatalog& _catalog = Inject();
    const JewelsConfig& _jewelsConfig = Inject();
    const SpritesConfig& _sprites = Inject();
};

/// One stored load-out's card and its buttons.
class FullLoadOutPresenter final : public LoadOutCardRenderer, public TaskOwner {
public:
    FullLoadOutPresenter(FullLoadOutView& view, std::shared_ptr<IFullLoadOutModel> model, IDisposer& disposer);

private:
    Task<> Rename();

    IGenericMessageService& _messages = Inject();
    IPanelManagementService& _panels = Inject();
    IBattlePassPopupModel& _battlePassPopup = Inject();
    FullLoadOutView& _view;
    std::shared_ptr<IFullLoadOutModel> _model;
    IDisposer& _disposer;
    TransientDisposer _levels;
};

using IFullLoadOutPresenterFactory =
    IFactory<FullLoadOutPresenter&, FullLoadOutView&, std::shared_ptr<IFullLoadOutModel>, IDisposer&>;

/// The card of the battle pass's extra slot, shown while the pass could add one and has an offer to show.
class BattlePassLoadOutAdPresenter final : public LoadOutCardRenderer {
public:
    BattlePassLoadOutAdPresenter(FullLoadOutView& view, IDisposer& disposer);

private:
    IBattlePassFullLoadOutModel& _model = Inject();
    IBattlePassPopupModel& _battlePassPopup = Inject();
    TransientDisposer _levels;
};

using IBattlePassLoadOutAdPresenterFactory = IFactory<BattlePassLoadOutAdPresenter&, FullLoadOutView&, IDisposer&>;

/// The load-out panel: a card for each stored load-out, and the save button with the price of the next slot.
class LoadOutPanelPresenter final : public PanelPresenter<LoadOutPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    void Populate();
    void AddCard(const std::shared_ptr<IFullLoadOutModel>& model);

    ILoadOutModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    IFullLoadOutPresenterFactory& _cards = Inject();
    IBattlePassLoadOutAdPresenterFactory& _battlePassCard = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    ILoadOutMenuBarPresenterFactory& _menuBars = Inject();
    ILoadOutMenuBarTabs& _tabs = Inject();
    IViewPool<FullLoadOutView>& _cardPool = Inject();
    IShopPanelTrigger& _shop = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    TransientDisposer _cardsDisposer{Lifetime()};
};

} // namespace brackwold
