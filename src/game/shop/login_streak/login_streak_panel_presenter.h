/*
 * Joins the login streak panel to the main screen, deep links, the shop and the streak's models.
 * Rows come from _panelModel through Rows() into the tiles, and taps go back through the flow
 * methods. Initialize and InitializeView set up the subscriptions, which are tied to the
 * presenter's lifetime, apart from the tile's click, which is replaced as tiles are filled.
 */
#pragma once

#include "game/shop/login_streak/i_login_streak_panel_model.h"
#include "game/shop/login_streak/login_streak_panel_view.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IAudioService;
class IDeepLinkService;
class IGenericMessageService;
class ILoginStreakModel;
class IMainScreenButtons;
class IShopPanelTrigger;
class ItemCatalog;
class RewardsReceivedPanelTrigger;
struct FeatureUnlockConfig;
struct LoginStreakConfig;

/// The streak's panel. It shows the panel model's rows and passes the player's choices on: it decides nothing.
/// Only the one tile that can be claimed or bought has a live button.
class LoginStreakPanelPresenter final : public PanelPresenter<LoginStreakPanelView> {
public:
    // Has to equal the first part of a deep link for the link to open this panel.
    static constexpr const char* LoginStreak = "loginStreak";
    // Passed to the list's Setup together with Spacing, so it should agree with the tile's real
    // height.
    static constexpr int ItemHeight = 150;
    static constexpr int Spacing = 20;

    void Initialize() override;
    Task<> OpenAsync() override;

private:
    void InitializeView() override;
    void OnNewData(const std::vector<LoginStreakDTO>& list);
    void Populate(const std::vector<LoginStreakDTO>& list);
    void Fill(LoginStreakItemView& tile, const LoginStreakDTO& row);
    void ClaimFlow(LoginStreakItemView& tile);
    void BuyFlow(LoginStreakItemView& tile);
    void TileEffect(LoginStreakItemView& tile, const ItemList& granted);
    void RestoreFlow();
    void ResetFlow(bool confirmed);
    void RefreshPriceTexts();
    void ScrollToCurrentDay();
    // Gives an empty list while the model holds none, so callers need no null check.
    const std::vector<LoginStreakDTO>& Rows() const;

    IMainScreenButtons& _buttons = Inject();
    // Source of the unlock, the active flag, the claim notification and the coin bonus;
    // _panelModel supplies the rows and prices and carries out the actions.
    ILoginStreakModel& _model = Inject();
    ILoginStreakPanelModel& _panelModel = Inject();
    IScrollContentControllerFactory<LoginStreakItemView>& _lists = Inject();
    IShopPanelTrigger& _shop = Inject();
    const LoginStreakConfig& _config = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const ItemCatalog& _catalog = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IAudioService& _audio = Inject();
    IGenericMessageService& _messages = Inject();
    IDeepLinkService& _deepLinks = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    // Made by the _lists factory in InitializeView and null before that; it is not deleted here.
    ScrollContentController<LoginStreakItemView>* _list = nullptr;
    /// The click of the one actionable tile.
    TransientDisposer _tileButton{Lifetime()};
};

} // namespace brackwold
