/*
 * Runs the tiles of packages bought with the game's own currency through one shared presenter,
 * which an IgpTileKind adjusts for each kind. Changes in payouts and affordability redraw the
 * tile; a tap on an active button asks for confirmation, and a tap on an inactive one shows a
 * toast. ShowPayout stores the total that Confirm later names, so the title and the question
 * agree.
 */
#include "game/shop/panel/tiles/shop_igp_package_presenters.h"

#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <numeric>

namespace brackwold {

// The handlers capture this, so the presenter must outlive the disposer's subscriptions. The kind
// is copied into _kind because they read it after the constructor returns.
ShopIgpPackagePresenter::ShopIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IgpTileKind kind,
                                                 IDisposer& disposer)
    : _model(model), _view(view), _kind(kind) {
    _model.Payouts().Subscribe([this] { ShowPayout(); }).AddTo(disposer);
    // Label and interactability change together, with the cost read at the moment CanBuy reports.
    _model.CanBuy()
        .Subscribe([this](bool canBuy) {
            _view.BuyButton().SetText(Formatter::CanBuyWithCurrency(static_cast<double>(_model.Cost().Value()),
                                                                    _model.CostCurrencyType(), canBuy, true));
            _view.BuyButton().SetInteractable(canBuy);
        })
        .AddTo(disposer);
    _view.BuyButton().OnButtonClicked().Subscribe([this] { Confirm(); }).AddTo(disposer);
    // While CanBuy is false the button is not interactable, and taps arrive on this separate
    // stream instead of reaching Confirm.
    _view.BuyButton()
        .OnButtonClickedNonInteractable()
        .Subscribe([this] {
            std::string message = Formatter::NotEnoughCurrency(_model.CostCurrencyType());
            if (_kind.ToastsThroughMessages)
                _messages.ShowToaster(std::move(message), DefaultToastSeconds);
            else
                _toaster.Show(std::move(message), DefaultToastSeconds);
        })
        .AddTo(disposer);
    // A null member pointer means no gate, and the tile's visibility is then left alone.
    if (_kind.UnlockChapter) {
        // Shown or not from the start: the main screen sees no chapter change that would apply the gate later.
        const int gate = _unlocks.*_kind.UnlockChapter;
        // The gate is inclusive: with a gate of 3, chapter 2 hides the tile and chapter 3 shows
        // it.
        _progress.Normal()
            .CurrentChapter()
            .Subscribe([this, gate](int chapter) { _view.SetVisible(chapter >= gate); })
            .AddTo(disposer);
    }
}

// A currency fixed by the kind wins over the payouts.
CurrencyType ShopIgpPackagePresenter::PayoutCurrency() const {
    if (_kind.Currency)
        return *_kind.Currency;
    const ItemList& payouts = _model.Payouts().Value();
    // Coins is the fallback that keeps front() from being called on an empty list.
    return payouts.empty() ? CurrencyType::Coins : _catalog.GetItem(payouts.front().Id).Item.CurrencyType;
}

void ShopIgpPackagePresenter::ShowPayout() {
    const ItemList& payouts = _model.Payouts().Value();
    // Amounts are added whatever their item, so payouts of 100 and 20 give 120. An empty list
    // gives 0.
    _payoutAmount = std::accumulate(payouts.begin(), payouts.end(), std::int64_t{0},
                                    [](std::int64_t sum, const ItemDto& item) { return sum + item.Amount; });
    const double amount = static_cast<double>(_payoutAmount);
    _view.SetTitle(_kind.TitleAsCoins ? Formatter::Coins(amount) : Formatter::Amount(amount));
    // A kind with a fixed currency keeps the icon already in its view.
    if (!_kind.Currency && !payouts.empty())
        _view.SetIcon(_catalog.GetItem(payouts.front().Id).Icon);
}

void ShopIgpPackagePresenter::Confirm() {
    // The cost is read at the tap and serves only the question's text; Buy() takes no price.
    const double cost = static_cast<double>(_model.Cost().Value());
    _messages.AskForConfirmation(ScriptLocalization::notice(), Formatter::BuyXCurrency(_payoutAmount, PayoutCurrency()),
                                 Formatter::Currency(cost, _model.CostCurrencyType(), true), _view.Icon(),
                                 [this](bool confirmed) {
                                     // The balance may have changed while the question was up.
                                     if (confirmed && _model.CanBuy().Value())
                                         _model.Buy();
                                 });
}

// With no UnlockChapter, this presenter never hides the coin tile.
ShopCoinIgpPackagePresenter::ShopCoinIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view,
                                                         IDisposer& disposer)
    : ShopIgpPackagePresenter(model, view, {.Currency = CurrencyType::Coins, .ToastsThroughMessages = true}, disposer) {
}

// Fields not named here keep their IgpTileKind defaults, so the title uses the coin format and
// toasts go through the toaster.
ShopOrbIgpPackagePresenter::ShopOrbIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer)
    : ShopIgpPackagePresenter(
          model, view, {.Currency = CurrencyType::HeroOrb, .UnlockChapter = &FeatureUnlockConfig::HeroesUnlockChapter},
          disposer) {}

// Leaving Currency unset makes the icon and the question follow the first payout. Designated
// initializers must keep the struct's field order.
ShopScrollsIgpPackagePresenter::ShopScrollsIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view,
                                                               IDisposer& disposer)
    : ShopIgpPackagePresenter(model, view,
                              {.TitleAsCoins = false, .UnlockChapter = &FeatureUnlockConfig::EquipmentUnlockChapter},
                              disposer) {}

// Differs from the orb tile only in its currency.
ShopDustIgpPackagePresenter::ShopDustIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view,
                                                         IDisposer& disposer)
    : ShopIgpPackagePresenter(
          model, view, {.Currency = CurrencyType::Dust, .UnlockChapter = &FeatureUnlockConfig::HeroesUnlockChapter},
          disposer) {}

} // namespace brackwold
