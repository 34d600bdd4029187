#include "game/shop/guild/guild_shop_panel.h"

#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/online/guilds/missions/i_guild_mission_shared_presenter.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/shop/guild/i_guild_shop_model.h"
#include "game/shop/panel/coin_bonus_text.h"
#include "game/shop/panel/i_shop_builder.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"
#include "game/shop/shop_type.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

void GuildShopPanelView::Update() {
    for (ShopCategoryView* section : _shopCategoryViews)
        section->CheckVisibility();
}

void GuildShopPanelPresenter::InitializeView() {
    GuildShopPanelView& view = View();
    _shared.Setup(view.BaseView(), false);
    _builder.InitializeCoinPackages(view.CoinPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeScrollsPackages(view.ScrollsPackages(), ShopType::GuildShop, Lifetime());
    _builder.InitializeOrbPackages(view.OrbPackages(), ShopType::GuildShop, Lifetime());
    const auto& dust = _model.DustPackages();
    if (dust.size() > view.DustPackages().size())
        throw std::logic_error(
            fmt::format("The guild shop has {} tiles for {} dust packages", view.DustPackages().size(), dust.size()));
    for (std::size_t index = 0; index < view.DustPackages().size(); ++index) {
        if (index < dust.size())
            _tiles.CreateDustPackagePresenter(*dust[index], *view.DustPackages()[index], Lifetime());
        else
            view.DustPackages()[index]->SetActive(false);
    }
    _builder.InitializeScrollResetTimer(view.ScrollResetTimerView(), Lifetime());
    view.ShopButton().OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    ShowCoinBonus();
}

void GuildShopPanelPresenter::ShowCoinBonus() {
    FollowCoinBonusText(_stats, [this](const std::string& text) { View().SetCoinBonusText(text); }, Lifetime());
}

Task<> GuildShopPanelPresenter::OpenAsync() {
    co_await PanelPresenter::OpenAsync();
    Node& close = View().CloseButton()->GetNode();
    for (const RewardTargetType type : {RewardTargetType::Coins, RewardTargetType::Dust, RewardTargetType::Scrolls,
                                        RewardTargetType::Heroes, RewardTargetType::PotionDoubleProjectile,
                                        RewardTargetType::PotionExplodingEnemies, RewardTargetType::PotionDefence})
        _rewardTargets.OverrideTarget(type, close);
}

Task<> GuildShopPanelPresenter::CloseAsync() {
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
