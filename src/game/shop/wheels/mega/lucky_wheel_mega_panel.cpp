/*
 * Runs the mega wheel panel, with a wheel page and a quest page under two toggles, and the wheel's
 * info panel. The methods here supply the shared spin code with this wheel's view, model, currency
 * and transaction. A single spin is paid in tickets, or in gems through a purchase prompt when
 * tickets are short. Either way it adds to the day's count, which sets the next ticket price shown
 * on the button.
 */
#include "game/shop/wheels/mega/lucky_wheel_mega_panel.h"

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
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/common/lucky_wheel_view.h"
#include "game/shop/wheels/mega/i_mega_lucky_wheel_quest_page_model.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/resources/hud_resources_view.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

constexpr CurrencyType Ticket = CurrencyType::EventMegaLuckyWheelTicket;

} // namespace

void LuckyWheelMegaPanelView::SetQuestNotificationCount(int count) {
    // At 0 the badge is hidden, though its text is still set.
    _notificationQuests->SetActive(count > 0);
    _textNotificationQuests->SetText(Formatter::Amount(count));
}

void LuckyWheelMegaPanelView::SetWheelNotificationCount(int count) {
    _notificationWheel->SetActive(count > 0);
    _textNotificationWheel->SetText(Formatter::Amount(count));
}

void LuckyWheelMegaPanelPresenter::InitializeView() {
    LuckyWheelMegaPanelView& view = View();
    InitializeWheel(TransactionData::MegaLuckyWheelSpinBonus);
    // The quest page shares this panel's Lifetime() and must exist before OpenQuestsPage uses the
    // pointer.
    _questPage = &_questPages.Create(view.QuestPage(), Lifetime());
    _questPage->InitializeView();
    view.SetWheelNotificationCount(0);
    _questPageModel.ClaimableQuestsCount()
        .Subscribe([&view](int count) { view.SetQuestNotificationCount(count); })
        .AddTo(Lifetime());
    // The starting state is set before the handlers are attached, and without notifying, so
    // setting the toggles opens no page.
    OpenWheelPage();
    view.ToggleWheel().SetIsOnWithoutNotify(true);
    view.ToggleQuests().SetIsOnWithoutNotify(false);
    // Only the toggle turned on acts; the one turned off is ignored, so one switch opens one page.
    view.ToggleQuests().OnValueChanged().IfTrue().Subscribe([this] { OpenQuestsPage(); }).AddTo(Lifetime());
    view.ToggleWheel().OnValueChanged().IfTrue().Subscribe([this] { OpenWheelPage(); }).AddTo(Lifetime());
}

LuckyWheelView& LuckyWheelMegaPanelPresenter::Wheel() {
    return View().WheelPage();
}

ILuckyWheelModel& LuckyWheelMegaPanelPresenter::WheelModel() const {
    return _model;
}

const ReactiveProperty<bool>& LuckyWheelMegaPanelPresenter::WheelActive() const {
    return _model.IsActive();
}

CurrencyType LuckyWheelMegaPanelPresenter::WheelCurrency() const {
    return Ticket;
}

void LuckyWheelMegaPanelPresenter::OpenInfo() {
    Panels().Open<LuckyWheelMegaInfoPanelView>();
}

void LuckyWheelMegaPanelPresenter::OpenWheelPage() {
    View().QuestPage().GetNode().SetActive(false);
    View().WheelPage().GetNode().SetActive(true);
}

void LuckyWheelMegaPanelPresenter::OpenQuestsPage() {
    LuckyWheelMegaPanelView& view = View();
    view.WheelPage().GetNode().SetActive(false);
    view.QuestPage().GetNode().SetActive(true);
    // The reward targets and the active node are in place before the quest page opens: battle
    // points go to the close button, gems and tickets to the resource bar.
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargets.OverrideTargets({RewardTargetType::BattlePointsDaily, RewardTargetType::BattlePointsWeekly},
                                       close->GetNode());
    _rewardTargets.OverrideTargetsToBar(view.HudResources(), {CurrencyType::Gems, Ticket});
    _questPage->Open();
}

TransactionData LuckyWheelMegaPanelPresenter::SpinTransaction(const ItemList& payment, const ItemList& payout) const {
    return TransactionData::MegaLuckyWheel(payment, payout);
}

std::string LuckyWheelMegaPanelPresenter::WheelCurrencyName(std::int64_t count) const {
    return ToCurrencyName(Ticket, static_cast<double>(count));
}

SpriteRef LuckyWheelMegaPanelPresenter::GemQuestionIcon() const {
    return _catalog.GetCurrencyConfig(Ticket).Icon;
}

// The single spin's ticket price follows the day's spins.
void LuckyWheelMegaPanelPresenter::SetupEventFace(IDisposer& eventLifetime) {
    LuckyWheelView& wheel = View().WheelPage();
    wheel.SetSprites(_model.CurrentTheme(), _model.CurrentTheme().WheelSprite);
    // The price follows the day's spins, so server time is merged in: a new day can change it with
    // no ticket moved. The handler belongs to the event's lifetime and not the panel's, so a later
    // event does not add a second one.
    Merge(_model.Tickets().AsUnit(), _serverTime.LastReceivedTime().AsUnit())
        .Subscribe([this] { RefreshOnceButton(); })
        .AddTo(eventLifetime);
    wheel.SetSpinOnceLabelText(FormatText(ScriptLocalization::spin_x(), 1));
    wheel.SetSpinOnceCurrencyIcon(_catalog.GetCurrencyConfig(Ticket).Icon);
}

void LuckyWheelMegaPanelPresenter::RefreshOnceButton() {
    View().WheelPage().SpinOnceButton().SetText(Formatter::Currency(_model.TicketPriceForSpin(), Ticket, false));
}

void LuckyWheelMegaPanelPresenter::OnSpinOnceClicked() {
    if (_model.CanAffordSpin()) {
        SpinOnce(SpinType::Ticket).Forget();
        return;
    }
    // Without enough tickets nothing is spun yet; the gem spin starts only from the callback.
    AskToBuyWithGems(ScriptLocalization::event_lucky_wheel_buy_spin(), _model.CurrentSettings().SpinPurchasePrice,
                     GemQuestionIcon(), [this] { SpinOnce(SpinType::Gems).Forget(); });
}

Task<> LuckyWheelMegaPanelPresenter::SpinOnce(SpinType paymentType) {
    // The ticket price is read before this spin is counted, since counting it can move the price
    // to the next step.
    ItemDto payment;
    switch (paymentType) {
    case SpinType::Ticket: payment = _catalog.Currency(Ticket, _model.TicketPriceForSpin()); break;
    case SpinType::Gems:
        payment = _catalog.Currency(CurrencyType::Gems, _model.CurrentSettings().SpinPurchasePrice);
        break;
    default: throw std::out_of_range("paymentType");
    }
    // Both kinds of payment pass the same callback, so a spin bought with gems also counts towards
    // the next ticket price.
    co_await SpinOncePaying(payment, [this] { _model.IncreaseSpinCountToday(); });
}

// Each call adds one to the day's count, the same counter that single spins use.
void LuckyWheelMegaPanelPresenter::OnBatchSpin() {
    _model.IncreaseSpinCountToday();
}

const ReactiveProperty<bool>& LuckyWheelMegaInfoPanelPresenter::WheelActive() const {
    return _model.IsActive();
}

void LuckyWheelMegaInfoPanelPresenter::OnBeforeOpen() {
    View().SetExplainerText(
        FormatText(ScriptLocalization::mega_lucky_wheel_explainer(),
                   Colorize(ScriptLocalization::mega_lucky_wheel_ticket(), Colors::HighLightBattlePass2)));
}

} // namespace brackwold
