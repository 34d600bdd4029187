#pragma once

#include "game/shop/wheels/common/lucky_wheel_panel_base.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HudResourcesView;
class ILuckyWheelNormalModel;
class IServerTimeProvider;
class Image;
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
class LuckyWheelNormalPanelPresenter final : public LuckyWheelPanelPresenterBase<LuckyWheelNormalPanelView> {
public:
    enum class SpinType { Normal, Rare, Gems };

private:
    void InitializeView() override;
    LuckyWheelView& Wheel() override;
    ILuckyWheelModel& WheelModel() const override;
    const ReactiveProperty<bool>& WheelActive() const override;
    CurrencyType WheelCurrency() const override;
    IapType OfferKind() const override { return IapType::LuckyWheelOffer; }
    TransactionData SpinTransaction(const ItemList& payment, const ItemList& payout) const override;
    std::string WheelCurrencyName(std::int64_t count) const override;
    SpriteRef GemQuestionIcon() const override;
    void SetupEventFace(IDisposer& eventLifetime) override;
    void OpenInfo() override;
    void OnSpinOnceClicked() override;
    Task<> SpinOnce(SpinType paymentType);

    ILuckyWheelNormalModel& _model = Inject();
    IServerTimeProvider& _serverTime = Inject();
};

class LuckyWheelInfoPanelView final : public LuckyWheelInfoPanelViewBase {
public:
    void SetEventBreakable(const SpriteRef& sprite);

private:
    Image* _eventBreakable = nullptr;

    COMPONENT(LuckyWheelInfoPanelView, _eventBreakable);
};

/// Where the tokens come from: the crystal that holds them in runs.
class LuckyWheelInfoPanelPresenter final : public LuckyWheelInfoPanelPresenterBase<LuckyWheelInfoPanelView> {
private:
    const ReactiveProperty<bool>& WheelActive() const override;
    const std::string& ProbabilitiesSite() const override { return _app.LuckyWheelProbabilitiesSite; }
    void OnBeforeOpen() override;

    ILuckyWheelNormalModel& _model = Inject();
};

} // namespace brackwold
