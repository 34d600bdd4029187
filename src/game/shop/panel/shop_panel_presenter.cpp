/*
 * Opens the shop, fills its view and undoes on closing what opening changed elsewhere. Requests
 * reach it through the trigger's two streams or through a direct call of OpenAsync. An opening at
 * a section wraps the plain one: it starts OpenAsync, brings the layout up to date, waits, and
 * only then scrolls. InitializeView hands the view's tiles to the builder and ties the bindings to
 * Lifetime(). The flag _shouldScrollTop links closing to the next opening: CloseAsync sets it,
 * OpenAtCategory clears it and OpenAsync reads it.
 */
#include "game/shop/panel/shop_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/panel/coin_bonus_text.h"
#include "game/shop/panel/i_shop_builder.h"
#include "game/shop/panel/i_shop_button_model.h"
#include "game/ui/format/formatter.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <fmt/format.h>

namespace brackwold {

// The trigger lives in the savegame scope and can outlive this scene's presenter, so both
// subscriptions must end with Lifetime(). The callbacks cannot wait, hence Forget() on the tasks.
void ShopPanelPresenter::Initialize() {
    _trigger.OnOpen()
        .Subscribe([this](ShopCategoryType category) { OpenAtCategory(category).Forget(); })
        .AddTo(Lifetime());
    _trigger.OnOpenAndReturn()
        .Subscribe([this](ShopCategoryType category) { OpenAndReturnAtCategory(category).Forget(); })
        .AddTo(Lifetime());
}

Task<> ShopPanelPresenter::OpenAndReturnAtCategory(ShopCategoryType category) {
    co_await Panels().OpenAndReturnAsync<ShopPanelView>();
    co_await OpenAtCategory(category);
}

Task<> ShopPanelPresenter::OpenAtCategory(ShopCategoryType category) {
    // Must come before OpenAsync, which would otherwise scroll to the top if the shop had been
    // closed before.
    _shouldScrollTop = false;
    Task<> opening = OpenAsync();
    ShopPanelView& view = View();
    // Sections settle their visibility before the layout is rebuilt, and the layout before SnapTo,
    // which measures the section's size.
    for (ShopCategoryView* section : view.ShopCategoryViewList())
        section->CheckVisibility();
    RebuildLayout();
    co_await opening;
    // A category without a section in the template is no error: the shop opens and is not snapped.
    if (ShopCategoryView* const* section = view.ShopCategoryViews().Find(category))
        SnapTo(**section);
    // The scroll lock has to follow the awaited opening, because OpenAsync ends by enabling
    // scrolling and would undo it.
    co_await NextFrame();
    // While the chest lesson runs, the shop stays on the section that it was opened at.
    view.ScrollingEnabled(!_tutorial[TutorialStepId::ClaimChest].Active().Value());
}

void ShopPanelPresenter::SnapTo(ShopCategoryView& section) {
    ScrollView& scroll = View().Scroll();
    // With a window 1000 high and a section 400 high the offset is 400 / 2 / 1000 = 0.2. A window
    // without height gives 0 instead of a division by zero.
    const float window = scroll.ContentRect().Size().Y;
    // The middle of the section at half its height below the window's top puts its top there.
    scroll.ScrollTo(section, false, window > 0 ? section.Size().Y / 2 / window : 0);
}

void ShopPanelPresenter::RebuildLayout() {
    View().Content().Get<Widget>()->RebuildLayout();
}

// The overrides made here last until CloseAsync cancels them, so that rewards point at widgets of
// the shop only while it is open.
Task<> ShopPanelPresenter::OpenAsync() {
    ShopPanelView& view = View();
    _rewardTargets.OverrideTargetsToBar(view.Resources(), {CurrencyType::Coins, CurrencyType::Gems});
    const auto& chests = view.EquipmentChestsPackages();
    // The order of the chest tiles matters: the first stands for the silver key, the second for
    // the golden one. With fewer than two tiles neither key is redirected.
    if (chests.size() >= 2) {
        _rewardTargets.OverrideTarget(RewardTargetType::ChestKeySilver, chests[0]->GetNode());
        _rewardTargets.OverrideTarget(RewardTargetType::ChestKeyGolden, chests[1]->GetNode());
    }
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargets.OverrideTargets({RewardTargetType::Heroes, RewardTargetType::Scrolls, RewardTargetType::Dust},
                                       close->GetNode());
    if (_shouldScrollTop)
        view.Scroll().ScrollTo(0);
    co_await PanelPresenter::OpenAsync();
    view.ScrollingEnabled(true);
}

Task<> ShopPanelPresenter::CloseAsync() {
    _rewardTargets.CancelOverrides();
    _shopButton.DismissNotification();
    co_await PanelPresenter::CloseAsync();
    // Set after the base class has closed the panel, for the next plain opening. The flag starts
    // as false, so the first opening does not scroll.
    _shouldScrollTop = true;
}

void ShopPanelPresenter::InitializeView() {
    ShopPanelView& view = View();
    _resourceBars.Create(view.Resources(), Lifetime());
    _tutorial[TutorialStepId::EquipEquipment]
        .Active()
        .Subscribe([&view](bool active) { view.TutorialVisible(active); })
        .AddTo(Lifetime());
    if (ShopCategoryView* const* chests = view.ShopCategoryViews().Find(ShopCategoryType::EquipmentChests)) {
        // The section also needs a tile to show.
        _equipment.IsUnlocked()
            .Subscribe([&view, section = *chests](bool unlocked) {
                const auto& tiles = view.EquipmentChestsPackages();
                section->SetIsVisible(unlocked && std::ranges::any_of(tiles, [](const Widget* tile) {
                                          return tile->GetNode().IsActiveSelf();
                                      }));
            })
            .AddTo(Lifetime());
    }

    IDisposer& disposer = Lifetime();
    // Holds the sections that the template has; the lookup is filled in the view's Awake, so it is
    // ready only after that.
    const auto& sections = view.ShopCategoryViews();
    _builder.InitializeGemPackages(view.GemPackages(), disposer);
    _builder.InitializeCoinPackages(view.CoinPackages(), ShopType::RegularShop, disposer);
    _builder.InitializeScrollsPackages(view.ScrollsPackages(), ShopType::RegularShop, disposer);
    _builder.InitializeOrbPackages(view.OrbPackages(), ShopType::RegularShop, disposer);
    _builder.InitializeEquipmentChestsPackages(view.EquipmentChestsPackages(), disposer);
    _builder.InitializeJewelChestPackages(view.JewelChestPackages(), disposer);
    _builder.InitializeProgressionPackages(view.ProgressionOfferPackages, view.ProgressionOfferCarouselView(),
                                           disposer);
    _builder.InitializeNoAdsOffer(view.NoAdsPackageView(), disposer);
    _builder.InitializeWeaponSmithTokenPackages(sections, disposer);
    _builder.InitializeOtherOffers(sections, disposer);
    // Without a Special section the full set offer gets no tile, and the other offers are still
    // built.
    if (ShopCategoryView* const* special = sections.Find(ShopCategoryType::Special))
        _builder.InitializeFullSetPackage((*special)->Content(), disposer);
    _builder.InitializeDailyFreeRewards(view.DailyRewardsView(), disposer);
    _builder.InitializeScrollResetTimer(view.ScrollResetTimerView(), disposer);
    _builder.InitializeRotatingHeroShardsOffer(view.RotatingHeroShardsOfferViews(), disposer);
    ShowCoinBonus();
    // Comes after InitializeProgressionPackages, which adds the pages that the carousel has to
    // take in.
    view.ProgressionOfferCarouselView().UpdateContent();
}

void ShopPanelPresenter::ShowCoinBonus() {
    FollowCoinBonusText(_stats, [this](const std::string& text) { View().CoinBonusText(text); }, Lifetime());
}

} // namespace brackwold
