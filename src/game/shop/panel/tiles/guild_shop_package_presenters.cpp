/*
 * Drives the guild shop's tiles for jewels, heroes and potions. The shared base keeps the price
 * button in step with the model and runs the purchase: a click leads to Confirm, which asks the
 * player, checks again, buys and hands the granted items to Bought. Each derived constructor fills
 * in the title and icon, binds the click with its own question and decides when the tile is
 * visible. The subscriptions hang on the disposer passed in and capture the tile, so the tile must
 * live at least as long as they do.
 */
#include "game/shop/panel/tiles/guild_shop_package_presenters.h"

#include "base/reactive/combine.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/player/heroes/character_data.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {
namespace {

// The tile is described by the first payout alone; further payouts do not affect its look. An
// empty payout throws here, before front() would be called on an empty list.
const ItemData& FirstPayout(const IIgpModel& model, const ItemCatalog& catalog) {
    const IgpDefinitionData& data = model.Data();
    if (data.Payout.empty())
        throw std::logic_error(fmt::format("The guild shop's package {} pays out nothing", data.ProductName));
    return catalog.GetItem(data.Payout.front().Id);
}

} // namespace

GuildShopPackageTile::GuildShopPackageTile(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer)
    : _model(model), _view(view) {
    // Either change redraws the button. The values are dropped from the merged stream because
    // ShowPrice reads both afresh from the model.
    Merge(_model.CanBuy().AsUnit(), _model.Cost().AsUnit()).Subscribe([this] { ShowPrice(); }).AddTo(disposer);
    // The button is not interactable while the model refuses the purchase, so a click on it then
    // explains the lack of currency instead of asking for confirmation.
    _view.BuyButton()
        .OnButtonClickedNonInteractable()
        .Subscribe(
            [this] { Toaster.Show(Formatter::NotEnoughCurrency(_model.CostCurrencyType()), DefaultToastSeconds); })
        .AddTo(disposer);
}

// Text and interactable state use the same reading of CanBuy, so the look of the price and the
// reaction to a click agree.
void GuildShopPackageTile::ShowPrice() {
    const bool canBuy = _model.CanBuy().Value();
    _view.BuyButton().SetText(Formatter::CanBuyWithCurrency(static_cast<double>(_model.Cost().Value()),
                                                            _model.CostCurrencyType(), canBuy, true));
    _view.BuyButton().SetInteractable(canBuy);
}

// The cost in the question is the one at the time of the click. A refusal, or a model that no
// longer allows the purchase, ends without a message.
void GuildShopPackageTile::Confirm(std::string body) {
    const double cost = static_cast<double>(_model.Cost().Value());
    Messages.AskForConfirmation(ScriptLocalization::notice(), std::move(body),
                                Formatter::Currency(cost, _model.CostCurrencyType(), true), _view.Icon(),
                                [this](bool confirmed) {
                                    // The balance, or the hero, may have changed while the question was up.
                                    if (confirmed && _model.CanBuy().Value())
                                        Bought(_model.Buy());
                                });
}

// By default nothing follows a purchase; a tile that wants to present the granted items overrides
// this.
void GuildShopPackageTile::Bought(const ItemList&) {}

ShopJewelIgpPackagePresenter::ShopJewelIgpPackagePresenter(IJewelIgpPackageModel& model, JewelIgpPackageView& view,
                                                           IDisposer& disposer)
    : GuildShopPackageTile(model, view, disposer) {
    const ItemData& item = FirstPayout(model, _catalog);
    _data = _jewels.Find(item.Item.JewelType);
    // Both must hold: the payout is a jewel and the config knows it. After this check the handlers
    // below can dereference _data.
    if (item.Item.ItemType != ItemType::Jewels || !_data)
        throw std::logic_error(fmt::format("The guild shop's package {} sells no jewel", model.Data().ProductName));
    const std::string name = _data->Name();
    view.SetTitle(name);
    // Icon, level label and preview change together, so that the info button opens the jewel at
    // the level that the tile shows.
    model.ReactiveLevel()
        .Subscribe([this, &view](int level) {
            view.SetIcon(_data->GetIcon(level));
            view.SetLevel(Formatter::LevelX(level));
            _shown = std::make_shared<DummyJewelItemModel>(*_data, level);
        })
        .AddTo(disposer);
    view.BuyButton().OnButtonClicked().Subscribe([this, name] { Confirm(Formatter::BuyJewel(name)); }).AddTo(disposer);
    view.InfoButton()
        .OnButtonClicked()
        .Subscribe([this] {
            // The panel's trigger may be absent, and the info button then does nothing.
            if (_jewelPanel)
                _jewelPanel->Open(_shown);
        })
        .AddTo(disposer);
    // The whole tile follows the jewels feature: it stays hidden until the feature is unlocked.
    _jewelsFeature.IsUnlocked().Subscribe([&view](bool unlocked) { view.SetVisible(unlocked); }).AddTo(disposer);
}

// The chest reward display shows what Buy returned, not what the tile announced.
void ShopJewelIgpPackagePresenter::Bought(const ItemList& granted) {
    _rewards.DisplayReceivedItems(granted);
}

ShopHeroIgpPackagePresenter::ShopHeroIgpPackagePresenter(IHeroIgpPackageModel& model, HeroIgpPackageView& view,
                                                         IDisposer& disposer)
    : GuildShopPackageTile(model, view, disposer) {
    const IHeroModel& hero = model.Hero();
    // Gone for good once the hero is the player's, bought here or won elsewhere.
    CombineLatest([](bool heroesOpen, bool unlocked) { return heroesOpen && !unlocked; },
                  static_cast<const Observable<bool>&>(_heroes.IsUnlocked()),
                  static_cast<const Observable<bool>&>(hero.IsUnlocked()))
        .Subscribe([&view](bool shown) { view.SetVisible(shown); })
        .AddTo(disposer);
    const std::string name = hero.Data().Name();
    view.SetTitle(name);
    view.SetIcon(hero.Data().HeroPortrait);
    view.SetHeroDescription(hero.Data().DescriptionWithoutDifficulty());
    view.BuyButton().OnButtonClicked().Subscribe([this, name] { Confirm(Formatter::BuyX(name)); }).AddTo(disposer);
    // The handler keeps a reference to the model's hero, not a copy, so the hero must outlive the
    // disposer's subscriptions.
    view.HeroDetailsButton()
        .OnButtonClicked()
        .Subscribe([this, &hero] { _heroPanel.ShowHero(hero, true, false); })
        .AddTo(disposer);
    SetupUpgradableStats(view, model);
}

// Fills the template's icons from the left with the core effects and skips the others. With three
// icons and the effects core, other, core, icons 0 and 1 are filled and icon 2 is switched off.
void ShopHeroIgpPackagePresenter::SetupUpgradableStats(HeroIgpPackageView& view, const IHeroIgpPackageModel& model) {
    const std::vector<HeroAbilityIconView*>& icons = view.HeroAbilityIconViews();
    std::size_t index = 0;
    for (const HeroUnlockableEffectData& effect : model.Hero().Data().UnlockableEffects) {
        if (!effect.IsCoreEffect())
            continue;
        // Checked before the icon is taken, so a core effect beyond the last icon throws instead
        // of reading past the list. Exactly as many effects as icons is allowed.
        if (index == icons.size())
            throw std::logic_error(
                fmt::format("The hero tile has {} skill icons for {}", icons.size(), model.Hero().Data().Name()));
        HeroAbilityIconView& icon = *icons[index++];
        icon.SetEffect(effect);
        // Each ability is drawn as unlocked, although the player does not own the hero yet; the
        // label still tells the level at which it opens.
        icon.SetIsUnlocked(true, HeroAbilityIconView::LockedLook::Faded);
        icon.Level->SetText(Formatter::Amount(effect.UnlockLevel));
    }
    // Goes on from where the loop above stopped; a hero without core effects switches off every
    // icon.
    for (; index < icons.size(); ++index)
        icons[index]->GetNode().SetActive(false);
}

ShopPotionsIgpPackagePresenter::ShopPotionsIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view,
                                                               IDisposer& disposer)
    : GuildShopPackageTile(model, view, disposer) {
    const ItemData& item = FirstPayout(model, _catalog);
    // The potion is found through the currency that the package pays out, so the first payout must
    // be a currency that the potions config maps to a potion.
    const std::string name = _potions.PotionByBuyCurrencyId(item.Item.CurrencyType).LocalizedName();
    view.SetTitle(name);
    view.SetIcon(item.Icon);
    view.BuyButton().OnButtonClicked().Subscribe([this, name] { Confirm(Formatter::BuyX(name)); }).AddTo(disposer);
    // Potions are offered only during an active adventure; in any other state the tile is hidden.
    _adventure.State()
        .Subscribe([&view](AdventureStateType state) { view.SetVisible(state == AdventureStateType::Active); })
        .AddTo(disposer);
}

} // namespace brackwold
