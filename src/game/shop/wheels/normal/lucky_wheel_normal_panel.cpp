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

constexpr CurrencyType Normal = CurrencyType::EventLuckyWheelCurrencyNormal;
constexpr CurrencyType Rare = CurrencyType::EventLuckyWheelCurrencyRare;

TransactionData Transaction(const ItemList& payment, const ItemList& payout) {
    return TransactionData::EventLuckyWheel(payment, payout);
}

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

std::pair<RewardTargetType, CurrencyType> LuckyWheelNormalPanelPresenter::WheelCurrencyTarget() const {
    return {RewardTargetType::EventLuckyWheelCurrency, Rare};
}

void LuckyWheelNormalPanelPresenter::OpenInfo() {
    Panels().Open<LuckyWheelInfoPanelView>();
}

void LuckyWheelNormalPanelPresenter::SetupForEvent() {
    _eventDisposer.Clear();
    LuckyWheelView& wheel = View().LuckyWheel();
    Run().UpdateRewardVisuals();
    SetupOnceButton();
    SetupSpinMultipleButton();
    wheel.SetSprites(_model.CurrentTheme(), {});
    _model.SecondsLeft()
        .Subscribe([&wheel](double seconds) { wheel.SetTimeLeft(Formatter::EndsIn(seconds, Color::White())); })
        .AddTo(_eventDisposer);
    Run().SetupOfferBubble(IapType::LuckyWheelOffer, _model.CurrentTheme().OfferBubble, _eventDisposer);
    Run().UpdateSpinBonuses();
}

void LuckyWheelNormalPanelPresenter::SetupOnceButton() {
    const auto refresh = [this] {
        LuckyWheelView& wheel = View().LuckyWheel();
        const bool canSpin = _model.CanAffordNormalSpin() || _model.RareCurrency().Value() >= _model.PricePerSpinRare();
        wheel.SetSpinOnceLabelText(
            canSpin ? ScriptLocalization::spin()
                    : FormatText(ScriptLocalization::collect_x(),
                                 Formatter::Currency(_model.PriceForNormalSpin(), Normal, true, false) + " " +
                                     Translate(_model.CurrentTheme().NormalCurrencyLocaKey)));
        // The price that a press would take: normal tokens at the day's price, else one rare token.
        const bool payNormal = _model.CanAffordNormalSpin();
        const CurrencyType shown = payNormal ? Normal : Rare;
        const int price = payNormal ? _model.PriceForNormalSpin() : _model.PricePerSpinRare();
        wheel.SpinOnceButton().SetText(Formatter::Currency(price, shown, true, false));
        wheel.SetSpinOnceCurrencyIcon(_catalog.GetCurrencyConfig(shown).Icon);
    };
    Merge(_model.NormalCurrency().AsUnit(), _model.RareCurrency().AsUnit()).Subscribe(refresh).AddTo(_eventDisposer);
}

void LuckyWheelNormalPanelPresenter::SetupSpinMultipleButton() {
    LuckyWheelView& wheel = View().LuckyWheel();
    wheel.SpinMultipleButton().SetText(std::to_string(_model.SpinMultipleCost()));
    wheel.SetSpinMultipleLabelText(
        FormatText(ScriptLocalization::spin_x(), ILuckyWheelNormalModel::SpinMultipleAmount));
    wheel.SetSpinMultipleCurrencyIcon(_catalog.GetCurrencyConfig(Rare).Icon);
}

void LuckyWheelNormalPanelPresenter::OnSpinOnceClicked() {
    if (_model.CanAffordNormalSpin()) {
        SpinOnce(SpinType::Normal).Forget();
        return;
    }
    if (_model.RareCurrency().Value() >= _model.PricePerSpinRare()) {
        SpinOnce(SpinType::Rare).Forget();
        return;
    }
    AskToBuyWithGems(ScriptLocalization::event_lucky_wheel_buy_spin(), _model.CurrentSettings().SpinPurchasePrice,
                     _model.CurrentTheme().RareEventCurrencyIcon, [this] { SpinOnce(SpinType::Gems).Forget(); });
}

void LuckyWheelNormalPanelPresenter::OnSpinMultipleClicked() {
    const std::int64_t cost = _model.SpinMultipleCost();
    const std::int64_t held = _model.RareCurrency().Value();
    if (held >= cost) {
        SpinMultiple(ILuckyWheelNormalModel::SpinMultipleAmount, 0, cost).Forget();
        return;
    }
    // Each missing rare token costs one spin's gem price; what the player holds is paid at the answer.
    const std::int64_t missing = cost - held;
    const std::int64_t gemPrice = _model.CurrentSettings().SpinPurchasePrice * missing;
    AskToBuyWithGems(
        FormatText(ScriptLocalization::event_lucky_wheel_buy_spin_x(), missing,
                   Translate(_model.CurrentTheme().RareCurrencyLocaKey), ILuckyWheelNormalModel::SpinMultipleAmount),
        gemPrice, _model.CurrentTheme().RareEventCurrencyIcon, [this, gemPrice] {
            SpinMultiple(ILuckyWheelNormalModel::SpinMultipleAmount, gemPrice, _model.RareCurrency().Value()).Forget();
        });
}

// A single spin is charged what its button showed: the day's price in normal tokens, one spin's rare price, or the
// gem price; the day's count rises only for normal tokens.
Task<> LuckyWheelNormalPanelPresenter::SpinOnce(SpinType paymentType) {
    ItemDto payment;
    switch (paymentType) {
    case SpinType::Normal: payment = _catalog.Currency(Normal, _model.PriceForNormalSpin()); break;
    case SpinType::Rare: payment = _catalog.Currency(Rare, _model.PricePerSpinRare()); break;
    case SpinType::Gems:
        payment = _catalog.Currency(CurrencyType::Gems, _model.CurrentSettings().SpinPurchasePrice);
        break;
    default: throw std::out_of_range("paymentType");
    }
    co_await SpinOncePaying(payment, Transaction, [this, paymentType] {
        if (paymentType == SpinType::Normal)
            _model.IncreaseNormalSpinCountToday();
    });
}

Task<> LuckyWheelNormalPanelPresenter::SpinMultiple(int amount, std::int64_t gemPayment, std::int64_t rarePayment) {
    co_await SpinMultiplePaying(
        amount, {_catalog.Currency(Rare, rarePayment), _catalog.Currency(CurrencyType::Gems, gemPayment)}, Transaction,
        {});
}

void LuckyWheelInfoPanelView::SetEventBreakable(const SpriteRef& sprite) {
    _eventBreakable->SetSprite(sprite);
}

void LuckyWheelInfoPanelView::SetExplainerText(const std::string& text) {
    _explainerText->SetText(text);
}

const ReactiveProperty<bool>& LuckyWheelInfoPanelPresenter::WheelActive() const {
    return _model.IsActive();
}

void LuckyWheelInfoPanelPresenter::OnBeforeOpen() {
    const LuckyWheelNormalThemeConfig& theme = _model.CurrentTheme();
    View().SetEventBreakable(theme.NormalInGameBreakable.empty() ? theme.NormalEventCurrencyIcon
                                                                 : theme.NormalInGameBreakable.front());
    View().SetExplainerText(FormatText(ScriptLocalization::lucky_wheel_explainer(),
                                       Colorize(Translate(theme.NormalCurrencyLocaKey), Colors::HighLightBattlePass2)));
}

} // namespace brackwold
