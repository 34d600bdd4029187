/*
 * Runs the normal wheel's panel and the info panel about its tokens. The shared base carries out
 * the spins and asks this presenter for the view, model, currency, transaction and names. For a
 * single spin, OnSpinOnceClicked chooses the means of payment, and SpinOnce turns it into an
 * amount and passes it to SpinOncePaying. The button's face is computed separately, from the same
 * tests in the same order, so the two have to be changed together.
 */
#include "game/shop/wheels/normal/lucky_wheel_normal_panel.h"

#include "base/format/format_text.h"
#include "base/inject/container.h"
#include "base/text/decoration.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/common/lucky_wheel_view.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/resources/hud_resources_view.h"

#include <stdexcept>

namespace brackwold {

namespace {

// A bare Normal or Rare is a currency here; SpinType::Normal and SpinType::Rare are ways to pay
// for a spin.
constexpr CurrencyType Normal = CurrencyType::EventLuckyWheelCurrencyNormal;
constexpr CurrencyType Rare = CurrencyType::EventLuckyWheelCurrencyRare;

} // namespace

void LuckyWheelNormalPanelPresenter::InitializeView() {
    InitializeWheel(TransactionData::EventLuckyWheelSpinBonus);
}

LuckyWheelView& LuckyWheelNormalPanelPresenter::Wheel() {
    return View().LuckyWheel();
}

ILuckyWheelModel& LuckyWheelNormalPanelPresenter::WheelModel() const {
    return _model;
}

const ReactiveProperty<bool>& LuckyWheelNormalPanelPresenter::WheelActive() const {
    return _model.IsActive();
}

CurrencyType LuckyWheelNormalPanelPresenter::WheelCurrency() const {
    // The base deals in rare tokens, because ten spins are priced in them. The currency name and
    // the icon of the gem question below follow the same choice and must stay in step with it.
    return Rare;
}

void LuckyWheelNormalPanelPresenter::OpenInfo() {
    Panels().Open<LuckyWheelInfoPanelView>();
}

TransactionData LuckyWheelNormalPanelPresenter::SpinTransaction(const ItemList& payment, const ItemList& payout) const {
    return TransactionData::EventLuckyWheel(payment, payout);
}

std::string LuckyWheelNormalPanelPresenter::WheelCurrencyName(std::int64_t count) const {
    return TranslateCounted(_model.CurrentTheme().RareCurrencyLocaKey, static_cast<double>(count));
}

SpriteRef LuckyWheelNormalPanelPresenter::GemQuestionIcon() const {
    return _model.CurrentTheme().RareEventCurrencyIcon;
}

// The single spin's button says what a press would take: normal tokens at the day's price, else one rare token, and
// asks for more normal tokens once neither is held. The day's price comes down at the local midnight, which a new
// server time brings.
void LuckyWheelNormalPanelPresenter::SetupEventFace(IDisposer& eventLifetime) {
    View().LuckyWheel().SetSprites(_model.CurrentTheme(), {});
    // The lambda reads balances, prices and theme anew on each run, so it needs no arguments and
    // can serve several triggers.
    const auto refresh = [this] {
        LuckyWheelView& wheel = View().LuckyWheel();
        // The same two tests as in OnSpinOnceClicked. If they drift apart, the button offers
        // something other than what a press does.
        const bool canSpin = _model.CanAffordNormalSpin() || _model.RareCurrency().Value() >= _model.PricePerSpinRare();
        // The request names the full price of the day, not the missing part: at a price of 5 with
        // 3 tokens held, it still says 5.
        wheel.SetSpinOnceLabelText(canSpin
                                       ? ScriptLocalization::spin()
                                       : FormatText(ScriptLocalization::collect_x(),
                                                    Formatter::Currency(_model.PriceForNormalSpin(), Normal, false) +
                                                        " " + Translate(_model.CurrentTheme().NormalCurrencyLocaKey)));
        // Normal tokens win whenever they cover the price. At a day's price of 3 with 2 normal
        // tokens and 1 rare one, the button shows the rare price; with 3 normal tokens it shows 3
        // of those. Rare is also what is shown when neither can be paid.
        const bool payNormal = _model.CanAffordNormalSpin();
        const CurrencyType shown = payNormal ? Normal : Rare;
        const int price = payNormal ? _model.PriceForNormalSpin() : _model.PricePerSpinRare();
        wheel.SpinOnceButton().SetText(Formatter::Currency(price, shown, false));
        wheel.SetSpinOnceCurrencyIcon(_catalog.GetCurrencyConfig(shown).Icon);
    };
    // Either balance can change the means of payment, and a new server time can change the day's
    // price. refresh is not called directly, so the button's first text comes through these
    // streams too. The subscription ends with the event, so it does not go on reading the theme of
    // one that is over.
    Merge(_model.NormalCurrency().AsUnit(), _model.RareCurrency().AsUnit(), _serverTime.LastReceivedTime().AsUnit())
        .Subscribe(refresh)
        .AddTo(eventLifetime);
}

void LuckyWheelNormalPanelPresenter::OnSpinOnceClicked() {
    // Normal tokens are spent before rare ones, even when both would do. Each branch returns, so
    // one press starts at most one spin.
    if (_model.CanAffordNormalSpin()) {
        // The click handler cannot await, so the task is let go and the spin carries on after this
        // method has returned.
        SpinOnce(SpinType::Normal).Forget();
        return;
    }
    if (_model.RareCurrency().Value() >= _model.PricePerSpinRare()) {
        SpinOnce(SpinType::Rare).Forget();
        return;
    }
    // Reached only when neither token covers a spin. Nothing is spun here: the spin starts from
    // the callback, and SpinOnce reads the gem price again from the current settings.
    AskToBuyWithGems(ScriptLocalization::event_lucky_wheel_buy_spin(), _model.CurrentSettings().SpinPurchasePrice,
                     _model.CurrentTheme().RareEventCurrencyIcon, [this] { SpinOnce(SpinType::Gems).Forget(); });
}

// A single spin is charged what its button showed: the day's price in normal tokens, one spin's rare price, or the
// gem price; the day's count rises only for normal tokens.
Task<> LuckyWheelNormalPanelPresenter::SpinOnce(SpinType paymentType) {
    ItemDto payment;
    switch (paymentType) {
    // The price is read before the day's count rises. With prices 1, 2, the first spin pays 1 and
    // only the next one pays 2.
    case SpinType::Normal: payment = _catalog.Currency(Normal, _model.PriceForNormalSpin()); break;
    case SpinType::Rare: payment = _catalog.Currency(Rare, _model.PricePerSpinRare()); break;
    case SpinType::Gems:
        payment = _catalog.Currency(CurrencyType::Gems, _model.CurrentSettings().SpinPurchasePrice);
        break;
    // A value outside the enum stops here, before any payment is passed on.
    default: throw std::out_of_range("paymentType");
    }
    // The count goes up in a callback, so it is SpinOncePaying that decides when; the payment is
    // already fixed by then. Rare and gem spins leave the day's price as it is. The callback holds
    // this, so the presenter has to outlive the spin.
    co_await SpinOncePaying(payment, [this, paymentType] {
        if (paymentType == SpinType::Normal)
            _model.IncreaseNormalSpinCountToday();
    });
}

void LuckyWheelInfoPanelView::SetEventBreakable(const SpriteRef& sprite) {
    _eventBreakable->SetSprite(sprite);
}

const ReactiveProperty<bool>& LuckyWheelInfoPanelPresenter::WheelActive() const {
    return _model.IsActive();
}

void LuckyWheelInfoPanelPresenter::OnBeforeOpen() {
    const LuckyWheelNormalThemeConfig& theme = _model.CurrentTheme();
    // front() needs a list that is not empty, and the theme config does not require the crystal's
    // sprites. It does require the token's icon, which takes their place.
    View().SetEventBreakable(theme.NormalInGameBreakable.empty() ? theme.NormalEventCurrencyIcon
                                                                 : theme.NormalInGameBreakable.front());
    // Only the normal token is named, in the current theme's wording, to match the picture set
    // above.
    View().SetExplainerText(FormatText(ScriptLocalization::lucky_wheel_explainer(),
                                       Colorize(Translate(theme.NormalCurrencyLocaKey), Colors::HighLightBattlePass2)));
}

} // namespace brackwold
