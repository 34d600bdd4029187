#pragma once

#include "game/meta/quests/i_quest_model.h"
#include "game/shop/wheels/common/lucky_wheel_spin_run.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <memory>

namespace brackwold {

class Container;
class HudResourcesView;
class ICurrenciesPersistence;
class IGenericMessageService;
class ILuckyWheelMegaModel;
class IQuestsPoolModel;
class IRewardTargetsService;
class IServerTimeProvider;
class IShopPanelTrigger;
class ITransactionProcessor;
class Image;
class Label;
class LuckyWheelView;
class ProbabilitiesPanelTrigger;
class IQuestRows;
class ReactiveButton;
class ReactiveToggle;
struct AppConfig;
template <typename T>
class IViewPool;

class LuckyWheelMegaPanelView final : public PanelView {
public:
    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    LuckyWheelView& WheelPage() const { return *_wheelPageView; }
    Node& QuestPage() const { return *_questPageView; }
    Node& QuestContent() const { return *_content; }
    Node& QuestCurrencyTarget() const { return *_questCurrencyTarget; }
    ReactiveToggle& ToggleQuests() const { return *_toggleQuests; }
    ReactiveToggle& ToggleWheel() const { return *_toggleWheel; }
    void SetQuestNotificationCount(int count);
    void SetWheelNotificationCount(int count);

private:
    HudResourcesView* _hudResourcesView = nullptr;
    LuckyWheelView* _wheelPageView = nullptr;
    Node* _questPageView = nullptr;
    Node* _content = nullptr;
    Node* _questCurrencyTarget = nullptr;
    Node* _notificationQuests = nullptr;
    Node* _notificationWheel = nullptr;
    Label* _textNotificationQuests = nullptr;
    Label* _textNotificationWheel = nullptr;
    ReactiveToggle* _toggleQuests = nullptr;
    ReactiveToggle* _toggleWheel = nullptr;

    COMPONENT(LuckyWheelMegaPanelView, _hudResourcesView, _wheelPageView, _questPageView, _content,
              _questCurrencyTarget, _notificationQuests, _notificationWheel, _textNotificationQuests,
              _textNotificationWheel, _toggleQuests, _toggleWheel);
};

/// Where the player spends tickets, on the wheel page, and earns them, on the quest page. Every spin of either kind
/// counts towards the day's ticket price; ten spins cost ten tickets, the missing ones bought with gems.
class LuckyWheelMegaPanelPresenter final : public PanelPresenter<LuckyWheelMegaPanelView> {
public:
    enum class SpinType { Ticket, Gems };

    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    Task<> CloseAsync() override;
    void OpenWheelPage();
    void OpenQuestsPage();
    void RebuildQuests();
    void SetupForEvent();
    void RefreshOnceButton();
    void OnSpinOnceClicked();
    void OnSpinMultipleClicked();
    Task<> SpinOnce(SpinType paymentType);
    Task<> SpinMultiple(int amount, std::int64_t gemPayment, std::int64_t ticketPayment);

    ILuckyWheelMegaModel& _model = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    IGenericMessageService& _messages = Inject();
    IShopPanelTrigger& _shop = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IQuestsPoolModel& _quests = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IQuestRows& _rows = Inject();
    Container& _container = Inject();
    LuckyWheelSpinRun* _run = nullptr;
    TransientDisposer _eventDisposer{Lifetime()};
    TransientDisposer _questRows{Lifetime()};
    std::vector<std::pair<QuestPtr, Node*>> _rowsByQuest;
};

class LuckyWheelMegaInfoPanelView final : public PanelView {
public:
    ReactiveButton& ContinueButton() const { return *_continueButton; }
    ReactiveButton& ProbabilitiesButton() const { return *_probabilitiesButton; }
    void SetExplainerText(const std::string& text);

private:
    ReactiveButton* _continueButton = nullptr;
    ReactiveButton* _probabilitiesButton = nullptr;
    Label* _explainerText = nullptr;

    COMPONENT(LuckyWheelMegaInfoPanelView, _continueButton, _probabilitiesButton, _explainerText);
};

/// Where tickets come from, and the way to the page of drop rates. It closes when the event ends.
class LuckyWheelMegaInfoPanelPresenter final : public PanelPresenter<LuckyWheelMegaInfoPanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    ILuckyWheelMegaModel& _model = Inject();
    const AppConfig& _app = Inject();
    ProbabilitiesPanelTrigger& _probabilities = Inject();
};

} // namespace brackwold
