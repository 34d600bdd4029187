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
class IGuildShopModel;
class IPlayerStatsModel;
class IRewardTargetsService;
class IShopBuilder;
class IShopIapPackagePresenterFactory;

/// The guild shop beside the guild missions: their frame, and sections of packages sold for guild tokens.
class GuildShopPanelView final : public PanelView {
public:
    /// The guild missions' frame, which their presenter wires.
    Node& BaseView() const { return *_baseView; }
    ReactiveButton& ShopButton() const { return *_shopButton; }
    const std::vector<ShopIgpPackageView*>& CoinPackages() const { return _coinPackages; }
    const std::vector<ShopIgpPackageView*>& OrbPackages() const { return _orbPackages; }
    const std::vector<ShopIgpPackageView*>& ScrollsPackages() const { return _scrollsPackages; }
    const std::vector<ShopIgpPackageView*>& DustPackages() const { return _dustPackages; }
    TimerView& ScrollResetTimerView() const { return *_scrollResetTimerView; }
    void SetCoinBonusText(const std::string& text) { _coinBonusText->SetText(text); }

    /// A section shows while one of its tiles does.
    void Update() override;

private:
    Node* _baseView = nullptr;
    ReactiveButton* _shopButton = nullptr;
    std::vector<ShopCategoryView*> _shopCategoryViews;
    std::vector<ShopIgpPackageView*> _coinPackages;
    std::vector<ShopIgpPackageView*> _orbPackages;
    std::vector<ShopIgpPackageView*> _scrollsPackages;
    std::vector<ShopIgpPackageView*> _dustPackages;
    TimerView* _scrollResetTimerView = nullptr;
    Label* _coinBonusText = nullptr;

public:
    COMPONENT(GuildShopPanelView, _baseView, _shopButton, _shopCategoryViews, _coinPackages, _orbPackages,
              _scrollsPackages, _dustPackages, _scrollResetTimerView, _coinBonusText);
};

class GuildShopPanelPresenter final : public PanelPresenter<GuildShopPanelView> {
public:
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void ShowCoinBonus();

    IRewardTargetsService& _rewardTargets = Inject();
    IShopBuilder& _builder = Inject();
    IShopIapPackagePresenterFactory& _tiles = Inject();
    IGuildMissionSharedPresenter& _shared = Inject();
    IPlayerStatsModel& _stats = Inject();
    const IGuildShopModel& _model = Inject();
};

} // namespace brackwold
