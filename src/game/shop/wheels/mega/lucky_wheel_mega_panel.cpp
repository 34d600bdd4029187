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
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/panel/i_quest_rows.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/common/lucky_wheel_view.h"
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

std::pair<bool, bool> RowOrder(const QuestPtr& quest) {
    return {!quest->IsClaimable().Value(), quest->IsClaimed().Value()};
}

} // namespace

void LuckyWheelMegaPanelView::SetQuestNotificationCount(int count) {
    _notificationQuests->SetActive(count > 0);
    _textNotificationQuests->SetText(std::to_string(count));
}

void LuckyWheelMegaPanelView::SetWheelNotificationCount(int count) {
    _notificationWheel->SetActive(count > 0);
    _textNotificationWheel->SetText(std::to_string(count));
}

void LuckyWheelMegaPanelPresenter::Initialize() {
    _model.IsActive()
        .IfFalse()
        .Subscribe([this] {
            if (IsOpen())
                Close();
        })
        .AddTo(Lifetime());
}

void LuckyWheelMegaPanelPresenter::InitializeView() {
    LuckyWheelMegaPanelView& view = View();
    LuckyWheelView& wheel = view.WheelPage();
    _run =
        &_container.CreateIn<LuckyWheelSpinRun>(Lifetime(), wheel, static_cast<ILuckyWheelModel&>(_model), Lifetime());
    _resourceBars.Create(view.HudResources(), Lifetime());
    _model.IsActive().IfTrue().Subscribe([this] { SetupForEvent(); }).AddTo(Lifetime());
    for (LuckyWheelSpinBonusView* bonus : wheel.SpinBonusEntries()) {
        bonus->Button()
            .OnButtonClickedNonInteractable()
            .Subscribe([bonus] { bonus->ShowTooltip(true); })
            .AddTo(Lifetime());
        bonus->Button()
            .OnButtonClicked()
            .Subscribe([this] { _run->PayoutSpinBonus(TransactionData::MegaLuckyWheelSpinBonus); })
            .AddTo(Lifetime());
    }
    wheel.InfoButton()
        .OnButtonClicked()
        .Subscribe([this] { Panels().Open<LuckyWheelMegaInfoPanelView>(); })
        .AddTo(Lifetime());
    wheel.FastForwardAnimationButton().OnButtonClicked().Subscribe([this] { _run->FastForward(); }).AddTo(Lifetime());
    wheel.SpinOnceButton().OnButtonClicked().Subscribe([this] { OnSpinOnceClicked(); }).AddTo(Lifetime());
    wheel.SpinMultipleButton().OnButtonClicked().Subscribe([this] { OnSpinMultipleClicked(); }).AddTo(Lifetime());

    view.SetWheelNotificationCount(0);
    IQuestTypeModel& quests = _quests.QuestsOf(QuestType::MegaLuckyWheel);
    quests.ClaimableQuestCount()
        .Subscribe([&view](int count) { view.SetQuestNotificationCount(count); })
        .AddTo(Lifetime());
    // A new day's batch replaces the rows at once, even while the page is open.
    quests.OnBatchChanged().Subscribe([this] { RebuildQuests(); }).AddTo(Lifetime());
    RebuildQuests();
    OpenWheelPage();
    view.ToggleWheel().SetIsOnWithoutNotify(true);
    view.ToggleQuests().SetIsOnWithoutNotify(false);
    view.ToggleQuests().OnValueChanged().IfTrue().Subscribe([this] { OpenQuestsPage(); }).AddTo(Lifetime());
    view.ToggleWheel().OnValueChanged().IfTrue().Subscribe([this] { OpenWheelPage(); }).AddTo(Lifetime());
}

void LuckyWheelMegaPanelPresenter::OpenWheelPage() {
    View().QuestPage().SetActive(false);
    View().WheelPage().GetNode().SetActive(true);
}

void LuckyWheelMegaPanelPresenter::OpenQuestsPage() {
    LuckyWheelMegaPanelView& view = View();
    view.WheelPage().GetNode().SetActive(false);
    view.QuestPage().SetActive(true);
    const HudResourcesView& bar = view.HudResources();
    _rewardTargets.OverrideTarget(RewardTargetType::Gems, bar.Item(CurrencyType::Gems).Icon->GetNode());
    if (ReactiveButton* close = view.CloseButton())
        for (const RewardTargetType points :
             {RewardTargetType::BattlePointsDaily, RewardTargetType::BattlePointsWeekly})
            _rewardTargets.OverrideTarget(points, close->GetNode());
    _rewardTargets.OverrideTarget(RewardTargetType::EventMegaLuckyWheelCurrency, bar.Item(Ticket).Icon->GetNode());
    // Claimable first, then open, then claimed; claims made since the last look are sorted in now.
    std::ranges::stable_sort(_rowsByQuest, {}, [](const auto& row) { return RowOrder(row.first); });
    for (const auto& [quest, row] : _rowsByQuest)
        row->SetSiblingIndex(row->Parent()->ChildCount() - 1);
}

void LuckyWheelMegaPanelPresenter::RebuildQuests() {
    _questRows.Clear();
    _rowsByQuest.clear();
    std::vector<QuestPtr> quests = _quests.QuestsOf(QuestType::MegaLuckyWheel).Quests();
    std::ranges::stable_sort(quests, {}, RowOrder);
    for (const QuestPtr& quest : quests) {
        _rowsByQuest.emplace_back(quest, &_rows.Spawn(quest, View().QuestContent(), _questRows));
    }
}

void LuckyWheelMegaPanelPresenter::SetupForEvent() {
    _eventDisposer.Clear();
    LuckyWheelView& wheel = View().WheelPage();
    _run->UpdateRewardVisuals();
    Merge(_model.Tickets().AsUnit(), _serverTime.LastReceivedTime().AsUnit())
        .Subscribe([this] { RefreshOnceButton(); })
        .AddTo(_eventDisposer);
    wheel.SetSpinOnceLabelText(FormatText(ScriptLocalization::spin_x(), 1));
    wheel.SetSpinOnceCurrencyIcon(_catalog.GetCurrencyConfig(Ticket).Icon);
    wheel.SpinMultipleButton().SetText(std::to_string(_model.SpinMultipleCost()));
    wheel.SetSpinMultipleLabelText(FormatText(ScriptLocalization::spin_x(), ILuckyWheelMegaModel::SpinMultipleAmount));
    wheel.SetSpinMultipleCurrencyIcon(_catalog.GetCurrencyConfig(Ticket).Icon);
    wheel.SetSprites(_model.CurrentTheme(), _model.CurrentTheme().WheelSprite);
    _model.SecondsLeft()
        .Subscribe([&wheel](double seconds) { wheel.SetTimeLeft(Formatter::EndsIn(seconds, Color::White())); })
        .AddTo(_eventDisposer);
    _run->SetupOfferBubble(IapType::MegaLuckyWheelOffer, _model.CurrentTheme().OfferBubble, _eventDisposer);
    _run->UpdateSpinBonuses();
}

void LuckyWheelMegaPanelPresenter::RefreshOnceButton() {
    View().WheelPage().SpinOnceButton().SetText(Formatter::Currency(_model.TicketPriceForSpin(), Ticket, true, false));
}

void LuckyWheelMegaPanelPresenter::OnSpinOnceClicked() {
    if (_model.CanAffordSpin()) {
        SpinOnce(SpinType::Ticket).Forget();
        return;
    }
    const int price = _model.CurrentSettings().SpinPurchasePrice;
    _messages.AskForConfirmation(ScriptLocalization::notice(), ScriptLocalization::event_lucky_wheel_buy_spin(),
                                 Formatter::Currency(price, CurrencyType::Gems, true, true),
                                 _catalog.GetCurrencyConfig(Ticket).Icon, [this, price](bool yes) {
                                     if (!yes)
                                         return;
                                     if (_currencies.GetCurrency(CurrencyType::Gems).Value() < price)
                                         _shop.Show(ShopCategoryType::Gems);
                                     else
                                         SpinOnce(SpinType::Gems).Forget();
                                 });
}

void LuckyWheelMegaPanelPresenter::OnSpinMultipleClicked() {
    const std::int64_t cost = _model.SpinMultipleCost();
    const std::int64_t held = _model.Tickets().Value();
    if (held >= cost) {
        SpinMultiple(ILuckyWheelMegaModel::SpinMultipleAmount, 0, cost).Forget();
        return;
    }
    const std::int64_t missing = cost - held;
    const std::int64_t gemPrice = _model.CurrentSettings().SpinPurchasePrice * missing;
    _messages.AskForConfirmation(
        ScriptLocalization::notice(),
        FormatText(ScriptLocalization::event_lucky_wheel_buy_spin_x(), missing, ToCurrencyName(Ticket),
                   ILuckyWheelMegaModel::SpinMultipleAmount),
        Formatter::Currency(static_cast<double>(gemPrice), CurrencyType::Gems, true, true),
        _catalog.GetCurrencyConfig(Ticket).Icon, [this, gemPrice](bool yes) {
            if (!yes)
                return;
            if (_currencies.GetCurrency(CurrencyType::Gems).Value() < gemPrice)
                _shop.Show(ShopCategoryType::Gems);
            else
                SpinMultiple(ILuckyWheelMegaModel::SpinMultipleAmount, gemPrice, _model.Tickets().Value()).Forget();
        });
}

Task<> LuckyWheelMegaPanelPresenter::SpinOnce(SpinType paymentType) {
    ItemDto payment;
    switch (paymentType) {
    case SpinType::Ticket: payment = _catalog.Currency(Ticket, _model.TicketPriceForSpin()); break;
    case SpinType::Gems:
        payment = _catalog.Currency(CurrencyType::Gems, _model.CurrentSettings().SpinPurchasePrice);
        break;
    default: throw std::out_of_range("paymentType");
    }
    if (!_transactions.CanProcessPayment(_catalog.GetItem(payment.Id).Item.CurrencyType, payment.Amount))
        co_return;
    auto [rewards, targets] = _run->GenerateRewardsAndSpinTargets(1, [this] { _model.IncreaseSpinCountToday(); });
    const ItemList granted = _transactions.Process(TransactionData::MegaLuckyWheel({payment}, rewards));
    co_await _run->PerformAndPresent(targets, false, granted);
}

Task<> LuckyWheelMegaPanelPresenter::SpinMultiple(int amount, std::int64_t gemPayment, std::int64_t ticketPayment) {
    const ItemList payment{_catalog.Currency(Ticket, ticketPayment), _catalog.Currency(CurrencyType::Gems, gemPayment)};
    auto [rewards, targets] = _run->GenerateRewardsAndSpinTargets(amount, [this] { _model.IncreaseSpinCountToday(); });
    const ItemList mapped = MapRepeatedHeroes(rewards, _model.CurrentSettings().Rewards, _catalog, _heroes);
    const ItemList granted = _transactions.Process(TransactionData::MegaLuckyWheel(payment, mapped), true, true, false);
    co_await _run->PerformAndPresent(targets, true, granted);
}

void LuckyWheelMegaPanelPresenter::OnBeforeOpen() {
    View().WheelPage().ResetVisuals();
    for (const RewardTargetType type : EnumValues<RewardTargetType>())
        if (ReactiveButton* close = View().CloseButton())
            _rewardTargets.OverrideTarget(type, close->GetNode());
    const HudResourcesView& bar = View().HudResources();
    _rewardTargets.OverrideTarget(RewardTargetType::Gems, bar.Item(CurrencyType::Gems).Icon->GetNode());
    _rewardTargets.OverrideTarget(RewardTargetType::EventMegaLuckyWheelCurrency, bar.Item(Ticket).Icon->GetNode());
    _model.SetPanelSeen();
    _run->UpdateButtonInteractable();
}

Task<> LuckyWheelMegaPanelPresenter::CloseAsync() {
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

void LuckyWheelMegaInfoPanelView::SetExplainerText(const std::string& text) {
    _explainerText->SetText(text);
}

void LuckyWheelMegaInfoPanelPresenter::InitializeView() {
    View().ContinueButton().OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    View()
        .ProbabilitiesButton()
        .OnButtonClicked()
        .Subscribe([this] { _probabilities.Open(_app.MegaLuckyWheelProbabilitiesSite); })
        .AddTo(Lifetime());
    _model.IsActive()
        .IfFalse()
        .Subscribe([this] {
            if (IsOpen())
                Close();
        })
        .AddTo(Lifetime());
}

void LuckyWheelMegaInfoPanelPresenter::OnBeforeOpen() {
    View().SetExplainerText(
        FormatText(ScriptLocalization::mega_lucky_wheel_explainer(),
                   Colorize(ScriptLocalization::mega_lucky_wheel_ticket(), Colors::HighLightBattlePass2)));
}

} // namespace brackwold
