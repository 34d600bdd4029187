/*
 * Declares the guild shop's view, which holds the controls, and its presenter, which connects them
 * to the models. The view decides nothing about packages or prices: it gives access to its tiles
 * and buttons, hides an empty bonus line and keeps its sections' visibility current. The presenter
 * hands the tiles to the shop builder and routes the jewel buttons to the jewel model, whose
 * factor comes back to switch those buttons on or off.
 */
#pragma once

#include "engine/text/label.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/shop/panel/timer_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

class IGuildMissionSharedPresenter;
class IGuildShopJewelsModel;
class IPlayerStatsModel;
class IRewardTargetsService;
class IShopBuilder;

/// The guild shop beside the guild missions: their frame, and sections of packages sold for guild tokens. The jewels'
/// section chooses the level of the jewels on sale.
class GuildShopPanelView final : public PanelView {
public:
    /// The guild missions' frame, which their presenter wires.
    Node& BaseView() const { return *_baseView; }
    // Closes the panel when clicked, as the presenter wires it.
    ReactiveButton& ShopButton() const { return *_shopButton; }
    const std::vector<HeroIgpPackageView*>& HeroesPackages() const { return _heroesPackages; }
    const std::vector<ShopIgpPackageView*>& CoinPackages() const { return _coinPackages; }
    const std::vector<ShopIgpPackageView*>& OrbPackages() const { return _orbPackages; }
    const std::vector<ShopIgpPackageView*>& ScrollsPackages() const { return _scrollsPackages; }
    const std::vector<ShopIgpPackageView*>& DustPackages() const { return _dustPackages; }
    const std::vector<ShopIgpPackageView*>& PotionPackages() const { return _potionPackages; }
    const std::vector<JewelIgpPackageView*>& JewelPackages() const { return _jewelPackages; }
    // Like the other getters that return a reference, this dereferences its pointer unchecked, so
    // the component's fields must be set before the presenter uses the view.
    TimerView& ScrollResetTimerView() const { return *_scrollResetTimerView; }
    /// An empty line is hidden, so that it leaves no gap between the coin and orb rows.
    void SetCoinBonusText(const std::string& text) {
        _coinBonusText->SetText(text);
        // An empty text switches the label off and the next text that is not empty switches it on
        // again.
        _coinBonusText->SetActive(!text.empty());
    }
    // Disabled by the presenter while the factor is at its maximum.
    ReactiveButton& ButtonIncreaseJewelsLevel() const { return *_buttonIncreaseJewelsLevel; }
    ReactiveButton& ButtonDecreaseJewelsLevel() const { return *_buttonDecreaseJewelsLevel; }

    /// A section shows while one of its tiles does.
    void Update() override;

private:
    // The view's fields start as null or empty; the component declaration below names each of
    // them.
    Node* _baseView = nullptr;
    ReactiveButton* _shopButton = nullptr;
    // The sections that Update goes through. A section left out of this list does not get its
    // visibility checked by this view.
    std::vector<ShopCategoryView*> _shopCategoryViews;
    // Heroes and jewels have tile types of their own, while the other kinds share
    // ShopIgpPackageView.
    std::vector<HeroIgpPackageView*> _heroesPackages;
    std::vector<ShopIgpPackageView*> _coinPackages;
    std::vector<ShopIgpPackageView*> _orbPackages;
    std::vector<ShopIgpPackageView*> _scrollsPackages;
    std::vector<ShopIgpPackageView*> _dustPackages;
    std::vector<ShopIgpPackageView*> _potionPackages;
    std::vector<JewelIgpPackageView*> _jewelPackages;
    TimerView* _scrollResetTimerView = nullptr;
    Label* _coinBonusText = nullptr;
    ReactiveButton* _buttonIncreaseJewelsLevel = nullptr;
    ReactiveButton* _buttonDecreaseJewelsLevel = nullptr;

public:
    // A new control field has to be added to this list as well as declared above.
    COMPONENT(GuildShopPanelView, _baseView, _shopButton, _shopCategoryViews, _heroesPackages, _coinPackages,
              _orbPackages, _scrollsPackages, _dustPackages, _potionPackages, _jewelPackages, _scrollResetTimerView,
              _coinBonusText, _buttonIncreaseJewelsLevel, _buttonDecreaseJewelsLevel);
};

// Sets the view up once through InitializeView, and wraps the base class's opening and closing
// with the redirection of reward targets.
class GuildShopPanelPresenter final : public PanelPresenter<GuildShopPanelView> {
public:
    Task<> OpenAsync() override;
    // Undoes the override made by OpenAsync before the base class closes.
    Task<> CloseAsync() override;

private:
    // Calls the two helpers below after the builder has received the tiles.
    void InitializeView() override;
    void ShowCoinBonus();
    void BindJewelLevelButtons();

    IRewardTargetsService& _rewardTargets = Inject();
    IShopBuilder& _builder = Inject();
    IGuildMissionSharedPresenter& _shared = Inject();
    IPlayerStatsModel& _stats = Inject();
    // Holds the factor outside the panel, so closing and reopening the panel does not reset it.
    IGuildShopJewelsModel& _jewels = Inject();
};

} // namespace brackwold
