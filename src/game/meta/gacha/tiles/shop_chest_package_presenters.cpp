/*
 * Fills the shop's chest tiles and keeps them in step with their gacha models. The factory takes
 * the view from the tile's node and creates a presenter, whose constructor does all the work: it
 * subscribes to the model and the buttons, and sets the fixed texts once. Both presenters share
 * the helpers for buying, for the toast on a disabled button and for the countdown. The claim type
 * then decides which button, price and markers a tile shows. All subscriptions go to the caller's
 * disposer, so the view, the model and the presenter must live until it ends them.
 */
#include "game/meta/gacha/tiles/shop_chest_package_presenters.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/tiles/shop_ad_and_currency_package_view.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;
/// The pity line shows once the guarantee is this close.
constexpr int PityShownFrom = 5;

/// A key is spent at once; gems only once the player has said yes.
template <typename Model>
void BuyOnClick(Model& model, ShopAdAndCurrencyPackageView& view, IGenericMessageService& messages,
                IDisposer& disposer) {
    view.CurrencyButton()
        .OnButtonClicked()
        .Subscribe([&model, &view, &messages] {
            // The claim type is read at the click, not at the set-up, so one handler serves the
            // tile through all its changes.
            if (model.ClaimType().Value() == GachaClaimType::PrimaryCurrency) {
                model.Buy();
                return;
            }
            // The purchase waits in the callback, which may run after this handler has returned.
            // It therefore holds the model alone, and an answer of no leaves everything as it was.
            messages.AskForConfirmation(ScriptLocalization::notice(), Formatter::BuyX(model.GetData().Name()),
                                        Formatter::Gems(static_cast<double>(model.Cost()), true), view.Icon(),
                                        [&model](bool yes) {
                                            if (yes)
                                                model.Buy();
                                        });
        })
        .AddTo(disposer);
}

// Answers clicks that the button refuses. The presenters make it non-interactable while CanBuy is
// false, so the player learns why nothing happens.
void ToastWhileDisabled(ShopAdAndCurrencyPackageView& view, IToasterMessageModel& toaster, IDisposer& disposer) {
    view.CurrencyButton()
        .OnButtonClickedNonInteractable()
        .Subscribe([&toaster] { toaster.Show(ScriptLocalization::not_enough_gems(), ToastSeconds); })
        .AddTo(disposer);
}

void ShowFreeIn(IGachaRewardModel& model, ShopAdAndCurrencyPackageView& view, IDisposer& disposer) {
    model.SecondsLeftToAd()
        .Subscribe([&model, &view](double seconds) {
            view.TimeLeft(Formatter::GetForFreeIn(seconds));
            // With 3600 seconds left the countdown shows beside a gem price, but not while a key
            // can pay; at 0 it is hidden in either case.
            view.TimerVisible(seconds > 0 && model.ClaimType().Value() != GachaClaimType::PrimaryCurrency);
        })
        .AddTo(disposer);
}

/// "One COMMON, GREAT or RARE item", each rarity in its colour, in the order of the weights.
std::string Contents(const EquipmentGachaData& data) {
    // Three names A, B and C are passed to the formatter as "A, B" and "C", so that it can set the
    // last one apart; a single name goes with an empty first part.
    std::vector<std::string> names;
    for (const auto& entry : data.WeightMapping) {
        std::string name = ToLocalizedString(entry.Payout);
        // The parameter is an unsigned char because toupper is undefined for negative values,
        // which a plain char may hold. Capitals come before Colorize, so that its markup isn't
        // altered.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        names.push_back(Colorize(name, ToColor(entry.Payout)));
    }
    // Without this return, back() below would be called on an empty vector. The empty text makes
    // the view close the subtitle's space.
    if (names.empty())
        return {};
    std::string first;
    for (std::size_t index = 0; index + 1 < names.size(); ++index)
        first += (index == 0 ? "" : ", ") + names[index];
    return Formatter::ContainsEquipment(first, names.back());
}

} // namespace

// The tile is complete when this returns. The lambdas that use the flags or the tutorial capture
// `this`, so the presenter can't be a temporary that dies before the disposer.
ShopEquipmentChestPackagePresenter::ShopEquipmentChestPackagePresenter(ShopAdAndCurrencyPackageView& view,
                                                                       IEquipmentGachaModel& model,
                                                                       IDisposer& disposer) {
    const EquipmentGachaData& data = model.GetData();
    BuyOnClick(model, view, _messages, disposer);
    ToastWhileDisabled(view, _toaster, disposer);
    ShowFreeIn(model, view, disposer);
    if (data.HasPityMechanic) {
        model.CountUntilPity()
            .Subscribe([this, &view](int count) {
                // Counts from 0 to 5 show the line, 6 is still too far off and a negative count
                // hides it. It also stays hidden until the flag of a first equipment purchase is
                // set.
                const bool shown = _flags.EquipmentsBoughtOnce().Value() && count >= 0 && count <= PityShownFrom;
                view.PityEnabled(shown);
                if (shown)
                    view.PityText(Formatter::GuaranteedRarityInX(ToLocalizedString(EquipmentRarity::Epic),
                                                                 ToColor(EquipmentRarity::Epic), count));
            })
            .AddTo(disposer);
    } else {
        // No subscription sets the line for such a chest, so it is switched off here once.
        view.PityEnabled(false);
    }
    // Copied into the mutable lambda below, whose own copy keeps its value from one redraw to the
    // next.
    bool followsLesson = false;
    // Any of the three values changing redraws the tile. The handler reads them from the model, so
    // it needs no arguments.
    CombineLatestNonAlloc(model.ClaimType(), model.PrimaryCurrencyAmount(), model.CanBuy())
        .Subscribe([this, &model, &view, &disposer, followsLesson]() mutable {
            view.CurrencyButton().SetInteractable(model.CanBuy().Value());
            switch (model.ClaimType().Value()) {
            case GachaClaimType::Gems:
                view.CurrencyButton().SetText(Formatter::CanBuyWithCurrency(
                    static_cast<double>(model.Cost()), model.CostCurrency(), model.CanBuy().Value(), true));
                view.SetMode(ShopAdAndCurrencyPackageMode::Currency);
                // SetMode leaves the key stash alone in Currency mode, so a stash shown for an
                // earlier key claim has to be hidden here.
                view.KeyStashVisible(false);
                view.NotificationVisible(false);
                view.TutorialVisible(false);
                return;
            case GachaClaimType::Ad:
                // This mode hides the stash and the timer itself, so only the two markers are left
                // to set.
                view.SetMode(ShopAdAndCurrencyPackageMode::Ad);
                view.NotificationVisible(true);
                view.TutorialVisible(false);
                return;
            case GachaClaimType::PrimaryCurrency:
                // The price is written as one key, and the stash beside it shows how many are
                // held.
                view.CurrencyButton().SetText(Formatter::Currency(1, model.PrimaryCurrency(), true));
                view.KeysText(std::string(ToInLineIcon(model.PrimaryCurrency())) + " " +
                              Formatter::Amount(model.PrimaryCurrencyAmount().Value()));
                view.SetMode(ShopAdAndCurrencyPackageMode::Currency);
                view.KeyStashVisible(true);
                view.NotificationVisible(true);
                // Only the first redraw with a key subscribes. Without the flag each change in the
                // number of keys would add one more subscription, all kept until the disposer
                // ends.
                if (!followsLesson) {
                    followsLesson = true;
                    _tutorial[TutorialStepId::ClaimChest]
                        .Active()
                        .Subscribe([&view](bool active) { view.TutorialVisible(active); })
                        .AddTo(disposer);
                }
                return;
            }
        })
        .AddTo(disposer);
    // The ad button gets its presenter only if the chest's data allows ad claims.
    if (data.CanBeClaimedByAd)
        _adButtons.Create(
            view.AdReactive(), AdPlacement::DailyFreeEquipmentChest, [&model] { model.BuyWithAd(); }, disposer);
    view.TittleText(data.Name());
    view.SubTittleText(Contents(data));
}

ShopJewelGachaPackagePresenter::ShopJewelGachaPackagePresenter(ShopAdAndCurrencyPackageView& view,
                                                               IJewelGachaModel& model, IDisposer& disposer) {
    const JewelGachaData& data = model.GetData();
    // Refused at once, before anything is subscribed: the jewel model throws when asked for an ad
    // placement.
    if (data.CanBeClaimedByAd)
        throw std::logic_error("JewelGachaModel is not supported with Ads");
    // The whole tile follows the unlocking, so it can appear while the shop is open.
    _jewels.IsUnlocked().Subscribe([&view](bool unlocked) { view.SetActive(unlocked); }).AddTo(disposer);
    BuyOnClick(model, view, _messages, disposer);
    ToastWhileDisabled(view, _toaster, disposer);
    ShowFreeIn(model, view, disposer);
    CombineLatestNonAlloc(model.ClaimType(), model.PrimaryCurrencyAmount(), model.CanBuy())
        .Subscribe([this, &model, &view] {
            view.CurrencyButton().SetInteractable(model.CanBuy().Value());
            // Unlike the equipment tile, which writes a price of 1, this one asks the model, as a
            // jewel chest may cost more than one unit.
            const std::int64_t price = model.PrimaryCurrencyPrice().Amount;
            switch (model.ClaimType().Value()) {
            case GachaClaimType::Gems:
                view.CurrencyButton().SetText(Formatter::CanBuyWithCurrency(
                    static_cast<double>(model.Cost()), model.CostCurrency(), model.CanBuy().Value(), true));
                view.SetMode(ShopAdAndCurrencyPackageMode::Currency);
                view.NotificationVisible(false);
                view.TutorialVisible(false);
                break;
            case GachaClaimType::Ad:
                view.SetMode(ShopAdAndCurrencyPackageMode::Ad);
                view.NotificationVisible(true);
                view.TutorialVisible(false);
                break;
            case GachaClaimType::PrimaryCurrency:
                view.CurrencyButton().SetText(
                    Formatter::Currency(static_cast<double>(price), model.PrimaryCurrency(), true));
                view.SetMode(ShopAdAndCurrencyPackageMode::Currency);
                view.NotificationVisible(true);
                // The marker shows until the flag of a first equipment purchase is set; the flag
                // is read at each redraw.
                view.TutorialVisible(!_flags.EquipmentsBoughtOnce().Value());
                break;
            }
            const std::int64_t keys = model.PrimaryCurrencyAmount().Value();
            // At a price of 20, a player with 15 sees a red 15 followed by "/20", and one with 20
            // sees just 20.
            const std::string amount =
                keys < price ? Colorize(Formatter::Amount(keys), Colors::RedText) + "/" + Formatter::Amount(price)
                             : Formatter::Amount(keys);
            view.KeysText(ToInLineIcon(model.PrimaryCurrency()) + " " + amount);
            // Set after the switch and for every claim type, so a player who has saved up part of
            // the price sees it beside the gem price too; at zero the stash is hidden.
            view.KeyStashVisible(keys > 0);
        })
        .AddTo(disposer);
    view.TittleText(data.Name());
    // The empty text closes the subtitle's space, as this tile lists no contents.
    view.SubTittleText({});
}

// The presenter that Create returns isn't needed here: its constructor has set the tile up, and
// the disposer ends its subscriptions.
void ShopChestTileFactory::CreateEquipmentChestTile(IEquipmentGachaModel& model, Widget& tile, IDisposer& disposer) {
    _equipment.Create(*tile.GetNode().Get<ShopAdAndCurrencyPackageView>(), model, disposer);
}

void ShopChestTileFactory::CreateJewelChestTile(IJewelGachaModel& model, Widget& tile, IDisposer& disposer) {
    _jewels.Create(*tile.GetNode().Get<ShopAdAndCurrencyPackageView>(), model, disposer);
}

} // namespace brackwold
