#pragma once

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
class ILuckyWheelNormalModel;
class IRewardTargetsService;
class IShopPanelTrigger;
class ITransactionProcessor;
class Image;
class ProbabilitiesPanelTrigger;
struct AppConfig;
class Label;
class LuckyWheelView;
class ReactiveButton;

class LuckyWheelNormalPanelView final : public PanelView {
public:
    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    LuckyWheelView& LuckyWheel() const { return *_luckyWheelView; }

private:
    HudResourcesView* _hudResourcesView = nullptr;
    LuckyWheelView* _luckyWheelView = nullptr;

    COMPONENT(LuckyWheelNormalPanelView, _hudResourcesView, _luckyWheelView);
};

/// Where the player spends the normal wheel's tokens. Every spin is paid and granted in one transaction before the
/// wheel turns; one spin takes normal tokens at the day's price, else one rare token, else gems after a question;
/// ten take rare tokens, the missing ones bought with gems.
class LuckyWheelNormalPanelPresenter final : public PanelPresenter<LuckyWheelNormalPanelView> {
public:
    enum class SpinType { Normal, Rare, Gems };

    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    Task<> CloseAsync() override;
    void SetupForEvent();
    void SetupOnceButton();
    void SetupSpinMultipleButton();
    void OnSpinOnceClicked();
    void OnSpinMultipleClicked();
    Task<> SpinOnce(SpinType paymentType);
    Task<> SpinMultiple(int amount, std::int64_t gemPayment, std::int64_t rarePayment);

    ILuckyWheelNormalModel& _model = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    IGenericMessageService& _messages = Inject();
    IShopPanelTrigger& _shop = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    Container& _container = Inject();
    LuckyWheelSpinRun* _run = nullptr;
    TransientDisposer _eventDisposer{Lifetime()};
};

class LuckyWheelInfoPanelView final : public PanelView {
public:
    ReactiveButton& ContinueButton() const { return *_continueButton; }
    ReactiveButton& ProbabilitiesButton() const { return *_probabilitiesButton; }
    void SetEventBreakable(const SpriteRef& sprite);
    void SetExplainerText(const std::string& text);

private:
    Image* _eventBreakable = nullptr;
    ReactiveButton* _continueButton = nullptr;
    ReactiveButton* _probabilitiesButton = nullptr;
    Label* _explainerText = nullptr;

    COMPONENT(LuckyWheelInfoPanelView, _eventBreakable, _continueButton, _probabilitiesButton, _explainerText);
};

/// Where the tokens come from, and the way to the page of drop rates. It closes when the event ends.
class LuckyWheelInfoPanelPresenter final : public PanelPresenter<LuckyWheelInfoPanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    ILuckyWheelNormalModel& _model = Inject();
    const AppConfig& _app = Inject();
    ProbabilitiesPanelTrigger& _probabilities = Inject();
};

} // namespace brackwold
