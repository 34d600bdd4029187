/*
 * Wires the guild shop's panel: the shared guild-mission frame, the package tiles, the coin bonus
 * line and the buttons for the jewel level. The subscriptions are tied to the panel's lifetime.
 * Opening and closing also redirect the reward targets and release them again, so the two methods
 * belong together.
 */
#include "game/shop/guild/guild_shop_panel.h"

#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/online/guilds/missions/i_guild_mission_shared_presenter.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/shop/guild/i_guild_shop_jewels_model.h"
#include "game/shop/panel/coin_bonus_text.h"
#include "game/shop/panel/i_shop_builder.h"
#include "game/shop/shop_type.h"

namespace brackwold {

// Visibility is checked again on each update, so a section follows its tiles without being told of
// a change.
void GuildShopPanelView::Update() {
    for (ShopCategoryView* section : _shopCategoryViews)
        section->CheckVisibility();
}

void GuildShopPanelPresenter::InitializeView() {
    GuildShopPanelView& view = View();
    _shared.Setup(view.BaseView(), false);
    // The builder gets the tiles from the view and the shop type, which selects the guild shop
    // rather than another shop for each kind of package.
    _builder.InitializeHeroPackages(view.HeroesPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeCoinPackages(view.CoinPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeScrollsPackages(view.ScrollsPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeOrbPackages(view.OrbPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeDustPackages(view.DustPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeJewelPackages(view.JewelPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializePotionPackages(view.PotionPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeScrollResetTimer(view.ScrollResetTimerView(), Lifetime());
    // The shop button leads back by closing this panel; it opens nothing itself.
    view.ShopButton().OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    ShowCoinBonus();
    BindJewelLevelButtons();
}

// The buttons change only the model's factor; their own state follows from the subscription to it,
// so a change made elsewhere shows here too.
void GuildShopPanelPresenter::BindJewelLevelButtons() {
    GuildShopPanelView& view = View();
    view.ButtonDecreaseJewelsLevel()
        .OnButtonClicked()
        .Subscribe([this] { _jewels.DecreaseJewelLevelFactor(); })
        .AddTo(Lifetime());
    view.ButtonIncreaseJewelsLevel()
        .OnButtonClicked()
        .Subscribe([this] { _jewels.IncreaseJewelLevelFactor(); })
        .AddTo(Lifetime());
    _jewels.JewelLevelFactor()
        .Subscribe([&view](int factor) {
            // At factor 1 only the increase button can be used, at 10 only the decrease button,
            // and from 2 to 9 both.
            view.ButtonDecreaseJewelsLevel().SetInteractable(factor > IGuildShopJewelsModel::MinJewelLevelFactor);
            view.ButtonIncreaseJewelsLevel().SetInteractable(factor < IGuildShopJewelsModel::MaxJewelLevelFactor);
        })
        .AddTo(Lifetime());
}

// An empty text also goes through SetCoinBonusText, which then hides the line.
void GuildShopPanelPresenter::ShowCoinBonus() {
    FollowCoinBonusText(_stats, [this](const std::string& text) { View().SetCoinBonusText(text); }, Lifetime());
}

// The override waits until the base class has finished opening. From then on the listed reward
// types are aimed at the close button's node.
Task<> GuildShopPanelPresenter::OpenAsync() {
    co_await PanelPresenter::OpenAsync();
    _rewardTargets.OverrideTargets({RewardTargetType::Coins, RewardTargetType::Dust, RewardTargetType::Scrolls,
                                    RewardTargetType::Heroes, RewardTargetType::PotionDoubleProjectile,
                                    RewardTargetType::PotionExplodingEnemies, RewardTargetType::PotionDefence},
                                   View().CloseButton()->GetNode());
}

// The override is cancelled before the base class closes the panel, so that rewards are not aimed
// at a node of a panel that is going away.
Task<> GuildShopPanelPresenter::CloseAsync() {
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
