#pragma once

#include "base/format/format_text.h"
#include "base/inject/container.h"
#include "base/tasks/task.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/common/lucky_wheel_spin_run.h"
#include "game/shop/wheels/common/lucky_wheel_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <functional>
#include <string>
#include <utility>

namespace brackwold {

/// A wheel's panels belong to a running event: each closes when the event ends under it.
template <class TPresenter>
void CloseWhenEventEnds(TPresenter& presenter, const ReactiveProperty<bool>& active, IDisposer& lifetime) {
    active.IfFalse()
        .Subscribe([&presenter] {
            if (presenter.IsOpen())
                presenter.Close();
        })
        .AddTo(lifetime);
}

/// What both wheel screens do alike around their wheel: the buttons and milestones wired to the spin run, what each
/// event sets up, the reward targets while open, the question before gems buy what tokens cannot, the paid and granted
/// single spin and the batch of ten. A screen says how it pays and labels its single spin; the panel belongs to a
/// running event and closes when it ends.
///
/// TView has `HudResources()`; a screen names its wheel, model and currency through the hooks below.
template <class TView>
class LuckyWheelPanelPresenterBase : public PanelPresenter<TView> {
public:
    void Initialize() override { CloseWhenEventEnds(*this, WheelActive(), this->Lifetime()); }

protected:
    virtual LuckyWheelView& Wheel() = 0;
    virtual ILuckyWheelModel& WheelModel() const = 0;
    virtual const ReactiveProperty<bool>& WheelActive() const = 0;
    /// What a spin costs. It flies to its counter on the bar.
    virtual CurrencyType WheelCurrency() const = 0;
    /// The kind of the wheel's offers in the catalogue, for the offer's bubble on the wheel.
    virtual IapType OfferKind() const = 0;
    /// The wheel's own kind of transaction, for a spin's payment and payout.
    virtual TransactionData SpinTransaction(const ItemList& payment, const ItemList& payout) const = 0;
    /// The name of the wheel's currency, and the icon that the question shows when gems buy spins.
    /// The name of what a spin costs, as it follows that count.
    virtual std::string WheelCurrencyName(std::int64_t count) const = 0;
    virtual SpriteRef GemQuestionIcon() const = 0;
    /// Each time an event becomes active under the panel: the theme's face and the single spin's button.
    virtual void SetupEventFace(IDisposer& eventLifetime) = 0;
    virtual void OpenInfo() = 0;
    virtual void OnSpinOnceClicked() = 0;
    /// Counts a spin of a batch besides the event's spins.
    virtual void OnBatchSpin() {}

    /// Builds the spin run and wires the wheel's buttons; a milestone pays through `bonusTransaction`.
    void InitializeWheel(std::function<TransactionData(ItemList)> bonusTransaction) {
        LuckyWheelView& wheel = Wheel();
        _run = &_container.CreateIn<LuckyWheelSpinRun>(this->Lifetime(), wheel, WheelModel(), this->Lifetime());
        _resourceBars.Create(this->View().HudResources(), this->Lifetime());
        WheelActive().IfTrue().Subscribe([this] { SetupForEvent(); }).AddTo(this->Lifetime());
        for (LuckyWheelSpinBonusView* bonus : wheel.SpinBonusEntries()) {
            bonus->Button()
                .OnButtonClickedNonInteractable()
                .Subscribe([bonus] { bonus->ShowTooltip(true); })
                .AddTo(this->Lifetime());
            bonus->Button()
                .OnButtonClicked()
                .Subscribe([this, bonusTransaction] { _run->PayoutSpinBonus(bonusTransaction); })
                .AddTo(this->Lifetime());
        }
        wheel.InfoButton().OnButtonClicked().Subscribe([this] { OpenInfo(); }).AddTo(this->Lifetime());
        wheel.FastForwardAnimationButton()
            .OnButtonClicked()
            .Subscribe([this] { _run->FastForward(); })
            .AddTo(this->Lifetime());
        wheel.SpinOnceButton().OnButtonClicked().Subscribe([this] { OnSpinOnceClicked(); }).AddTo(this->Lifetime());
        wheel.SpinMultipleButton()
            .OnButtonClicked()
            .Subscribe([this] { OnSpinMultipleClicked(); })
            .AddTo(this->Lifetime());
    }

    /// While open, rewards fly to the close button, gems and the wheel's currency to their bars.
    void OnBeforeOpen() override {
        Wheel().ResetVisuals();
        if (ReactiveButton* close = this->View().CloseButton())
            _rewardTargets.OverrideTargets(EnumValues<RewardTargetType>(), close->GetNode());
        _rewardTargets.OverrideTargetsToBar(this->View().HudResources(), {CurrencyType::Gems, WheelCurrency()});
        WheelModel().SetPanelSeen();
        _run->UpdateButtonInteractable();
    }

    Task<> CloseAsync() override {
        _rewardTargets.CancelOverrides();
        // A turn ends with its panel, so that it is not heard over the screen beneath nor found still turning, with
        // its buttons on, when the wheel is opened again; what it paid flies to the screen beneath.
        if (_run)
            _run->FastForward();
        co_await PanelPresenter<TView>::CloseAsync();
    }

    /// Asks before gems pay for spins; a player short of the gems is taken to the shop's gems instead.
    void AskToBuyWithGems(const std::string& question, std::int64_t gemPrice, const SpriteRef& icon,
                          std::function<void()> spin) {
        _messages.AskForConfirmation(ScriptLocalization::notice(), question,
                                     Formatter::Currency(static_cast<double>(gemPrice), CurrencyType::Gems, true), icon,
                                     [this, gemPrice, spin = std::move(spin)](bool yes) {
                                         if (!yes)
                                             return;
                                         if (_currencies.GetCurrency(CurrencyType::Gems).Value() < gemPrice)
                                             _shop.Show(ShopCategoryType::Gems);
                                         else
                                             spin();
                                     });
    }

    /// One spin, paid and granted in one transaction before the wheel turns; nothing happens if the payment is short.
    /// `onSpin` counts what the spin counts besides the event's spins.
    Task<> SpinOncePaying(ItemDto payment, std::function<void()> onSpin) {
        if (!_transactions.CanProcessPayment(_catalog.GetItem(payment.Id).Item.CurrencyType, payment.Amount))
            co_return;
        auto [rewards, targets] = _run->GenerateRewardsAndSpinTargets(1, onSpin);
        const ItemList granted = _transactions.Process(SpinTransaction({payment}, rewards));
        co_await _run->PerformAndPresent(targets, false, granted);
    }

    LuckyWheelSpinRun& Run() const { return *_run; }

    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    IGenericMessageService& _messages = Inject();
    IShopPanelTrigger& _shop = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    Container& _container = Inject();

private:
    /// What every event sets alike: the batch's button, the time left, the offer's bubble and the milestones.
    void SetupForEvent() {
        _eventDisposer.Clear();
        LuckyWheelView& wheel = Wheel();
        ILuckyWheelModel& model = WheelModel();
        const CurrencyType currency = WheelCurrency();
        _run->UpdateRewardVisuals();
        SetupEventFace(_eventDisposer);
        wheel.SpinMultipleButton().SetText(Formatter::Amount(model.SpinMultipleCost()));
        wheel.SetSpinMultipleLabelText(FormatText(ScriptLocalization::spin_x(), ILuckyWheelModel::SpinMultipleAmount));
        wheel.SetSpinMultipleCurrencyIcon(_catalog.GetCurrencyConfig(currency).Icon);
        model.SecondsLeft()
            .Subscribe([&wheel](double seconds) { wheel.SetTimeLeft(Formatter::EndsIn(seconds, Color::White())); })
            .AddTo(_eventDisposer);
        _run->SetupOfferBubble(OfferKind(), model.CurrentBaseTheme().OfferBubble, _eventDisposer);
        _run->UpdateSpinBonuses();
    }

    /// Ten spins for the wheel's currency; the units that are missing are bought with gems, each at its share of a
    /// batch's gem price, asked first. The batch pays what the question priced: the units held at the click and the
    /// gems.
    void OnSpinMultipleClicked() {
        const std::int64_t cost = WheelModel().SpinMultipleCost();
        const CurrencyType currency = WheelCurrency();
        const std::int64_t held = _currencies.GetCurrency(currency).Value();
        if (held >= cost) {
            SpinMultiple(0, cost).Forget();
            return;
        }
        const std::int64_t missing = cost - held;
        const std::int64_t gemPrice = WheelModel().GemPriceForMissing(missing);
        AskToBuyWithGems(FormatText(ScriptLocalization::event_lucky_wheel_buy_spin_x(), missing,
                                    WheelCurrencyName(missing), ILuckyWheelModel::SpinMultipleAmount),
                         gemPrice, GemQuestionIcon(),
                         [this, gemPrice, held] { SpinMultiple(gemPrice, held).Forget(); });
    }

    /// A batch of spins; a hero won twice pays the sector's alternative the second time. Nothing happens when the
    /// payment is short.
    Task<> SpinMultiple(std::int64_t gemPayment, std::int64_t currencyPayment) {
        if (!_transactions.CanProcessPayment(WheelCurrency(), currencyPayment) ||
            !_transactions.CanProcessPayment(CurrencyType::Gems, gemPayment))
            co_return;
        const ItemList payment = {_catalog.Currency(WheelCurrency(), currencyPayment),
                                  _catalog.Currency(CurrencyType::Gems, gemPayment)};
        auto [rewards, targets] =
            _run->GenerateRewardsAndSpinTargets(ILuckyWheelModel::SpinMultipleAmount, [this] { OnBatchSpin(); });
        const ItemList mapped = MapRepeatedHeroes(rewards, WheelModel().BaseSettings()->Rewards, _catalog, _heroes);
        const ItemList granted = _transactions.Process(SpinTransaction(payment, mapped), true, true, false);
        co_await _run->PerformAndPresent(targets, true, granted);
    }

    LuckyWheelSpinRun* _run = nullptr;
    TransientDisposer _eventDisposer{this->Lifetime()};
};

/// A wheel's page of where its currency comes from: the text that explains it, the way on and the way to the drop
/// rates.
class LuckyWheelInfoPanelViewBase : public PanelView {
public:
    ReactiveButton& ContinueButton() const { return *_continueButton; }
    ReactiveButton& ProbabilitiesButton() const { return *_probabilitiesButton; }
    void SetExplainerText(const std::string& text) { _explainerText->SetText(text); }

private:
    ReactiveButton* _continueButton = nullptr;
    ReactiveButton* _probabilitiesButton = nullptr;
    Label* _explainerText = nullptr;

    COMPONENT(LuckyWheelInfoPanelViewBase, _continueButton, _probabilitiesButton, _explainerText);
};

/// The presenter of that page, which closes when the event ends. TView derives from LuckyWheelInfoPanelViewBase.
template <class TView>
class LuckyWheelInfoPanelPresenterBase : public PanelPresenter<TView> {
protected:
    virtual const ReactiveProperty<bool>& WheelActive() const = 0;
    /// The page of drop rates, from the app's settings.
    virtual const std::string& ProbabilitiesSite() const = 0;

    void InitializeView() override {
        this->View().ContinueButton().OnButtonClicked().Subscribe([this] { this->Close(); }).AddTo(this->Lifetime());
        this->View()
            .ProbabilitiesButton()
            .OnButtonClicked()
            .Subscribe([this] { _probabilities.Open(ProbabilitiesSite()); })
            .AddTo(this->Lifetime());
        CloseWhenEventEnds(*this, WheelActive(), this->Lifetime());
    }

    const AppConfig& _app = Inject();

private:
    ProbabilitiesPanelTrigger& _probabilities = Inject();
};

} // namespace brackwold
