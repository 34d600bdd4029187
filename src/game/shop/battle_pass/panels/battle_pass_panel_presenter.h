#pragma once

#include "game/shop/battle_pass/panels/battle_pass_panel_view.h"
#include "game/shop/battle_pass/panels/battle_pass_tier_view.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IBattlePassModel;
class IBattlePassPersistence;
class IBattlePassPopupModel;
class IBattlePassRewardsModel;
class IBattlePassTierModelPool;
class ICurrenciesPersistence;
class IParticlesService;
class RewardsReceivedPanelTrigger;
class BattlePassTierPresenter;
class BattlePassLastTierPresenter;
class IBattlePassLastTierModel;
class IBattlePassTierModel;
struct BattlePassThemesConfig;
struct BattlePassThemeConfig;

/// The battle pass's panel. The list has a row for each authored tier and one for the recurring tiers; only the rows
/// in sight have views and presenters, and it is rebuilt whenever the season or premium changes.
class BattlePassPanelPresenter final : public PanelPresenter<BattlePassPanelView> {
public:
    static constexpr int RowHeight = 220;
    static constexpr int RowSpacing = 0;

    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void SetupSeason();
    void OnTierEnabled(BattlePassTierView& view, int index, IDisposer& whileShown);
    void OnClaimAllPressed();
    void ScrollToCurrentTier();

    ICurrenciesPersistence& _currenciesPersistence = Inject();
    IBattlePassModel& _battlePassModel = Inject();
    IBattlePassRewardsModel& _battlePassRewardsModel = Inject();
    IBattlePassPersistence& _battlePassPersistence = Inject();
    IBattlePassTierModelPool& _battlePassTierModelPool = Inject();
    IBattlePassPopupModel& _battlePassPopupModel = Inject();
    IScrollContentControllerFactory<BattlePassTierView>& _lists = Inject();
    IParticlesService& _particlesService = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceivedTrigger = Inject();
    const BattlePassThemesConfig& _themes = Inject();
    IFactory<BattlePassTierPresenter&, BattlePassTierView&, IBattlePassTierModel&, IDisposer&>& _tierPresenters =
        Inject();
    IFactory<BattlePassLastTierPresenter&, BattlePassLastTierView&, IBattlePassLastTierModel&, IDisposer&>&
        _lastTierPresenters = Inject();
    ScrollContentController<BattlePassTierView>* _list = nullptr;
    int _rowCount = 0;
    /// The shown season's look; none while no season is shown.
    const BattlePassThemeConfig* _theme = nullptr;
};

} // namespace brackwold
