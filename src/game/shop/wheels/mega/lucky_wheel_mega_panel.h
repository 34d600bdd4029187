/*
 * Declares the mega wheel's panel, with a wheel page and a quest page behind two toggles, and the
 * panel that explains its tickets. The presenter fills in the hooks of the shared wheel panel
 * base, such as which view, model, currency and transaction to use, and adds the switch between
 * the two pages. Views hold references to their parts and hand them out; the presenters hold the
 * injected models.
 */
#pragma once

#include "game/shop/wheels/common/lucky_wheel_panel_base.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_quest_page.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HudResourcesView;
class ILuckyWheelMegaModel;
class IMegaLuckyWheelQuestPageModel;
class IServerTimeProvider;
class Label;
class LuckyWheelView;
class ReactiveButton;
class ReactiveToggle;

class LuckyWheelMegaPanelView final : public PanelView {
public:
    // These accessors dereference without a check. The fields start as nullptr, so they must be
    // bound before a presenter calls in.
    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    LuckyWheelView& WheelPage() const { return *_wheelPageView; }
    LuckyWheelMegaQuestPageView& QuestPage() const { return *_questPageView; }
    ReactiveToggle& ToggleQuests() const { return *_toggleQuests; }
    ReactiveToggle& ToggleWheel() const { return *_toggleWheel; }
    void SetQuestNotificationCount(int count);
    void SetWheelNotificationCount(int count);

private:
    HudResourcesView* _hudResourcesView = nullptr;
    LuckyWheelView* _wheelPageView = nullptr;
    LuckyWheelMegaQuestPageView* _questPageView = nullptr;
    Node* _notificationQuests = nullptr;
    Node* _notificationWheel = nullptr;
    Label* _textNotificationQuests = nullptr;
    Label* _textNotificationWheel = nullptr;
    ReactiveToggle* _toggleQuests = nullptr;
    ReactiveToggle* _toggleWheel = nullptr;

    COMPONENT(LuckyWheelMegaPanelView, _hudResourcesView, _wheelPageView, _questPageView, _notificationQuests,
              _notificationWheel, _textNotificationQuests, _textNotificationWheel, _toggleQuests, _toggleWheel);
};

/// Where the player spends tickets, on the wheel page, and earns them, on the quest page. Every spin of either kind
/// counts towards the day's ticket price; ten spins cost ten tickets, the missing ones bought with gems.
class LuckyWheelMegaPanelPresenter final : public LuckyWheelPanelPresenterBase<LuckyWheelMegaPanelView> {
public:
    // How one single spin is paid, handed to SpinOnce. The normal wheel's panel has three kinds,
    // because it has two tokens.
    enum class SpinType { Ticket, Gems };

private:
    void InitializeView() override;
    LuckyWheelView& Wheel() override;
    ILuckyWheelModel& WheelModel() const override;
    const ReactiveProperty<bool>& WheelActive() const override;
    CurrencyType WheelCurrency() const override;
    // Keeps this wheel's offer apart from the normal wheel's, whose presenter returns
    // IapType::LuckyWheelOffer.
    IapType OfferKind() const override { return IapType::MegaLuckyWheelOffer; }
    TransactionData SpinTransaction(const ItemList& payment, const ItemList& payout) const override;
    std::string WheelCurrencyName(std::int64_t count) const override;
    SpriteRef GemQuestionIcon() const override;
    void SetupEventFace(IDisposer& eventLifetime) override;
    void OpenInfo() override;
    void OnSpinOnceClicked() override;
    void OnBatchSpin() override;
    void OpenWheelPage();
    // The quest page needs its own Open() each time it is shown, because that is where its rows
    // are sorted again and the scroll goes back to the top.
    void OpenQuestsPage();
    void RefreshOnceButton();
    Task<> SpinOnce(SpinType paymentType);

    // The references are bound while the presenter is constructed and cannot be rebound, so it
    // works with the same models for its whole life.
    ILuckyWheelMegaModel& _model = Inject();
    IMegaLuckyWheelQuestPageModel& _questPageModel = Inject();
    ILuckyWheelMegaQuestPagePresenterFactory& _questPages = Inject();
    IServerTimeProvider& _serverTime = Inject();
    // The factory returns a reference, and this plain pointer does not own what it points to. It
    // is null until set, so nothing may use the page before then.
    LuckyWheelMegaQuestPagePresenter* _questPage = nullptr;
};

// Adds no references of its own, unlike the normal wheel's info view, which also holds an image of
// the crystal.
class LuckyWheelMegaInfoPanelView final : public LuckyWheelInfoPanelViewBase {
    COMPONENT(LuckyWheelMegaInfoPanelView);
};

/// Where tickets come from: the wheel's daily quests.
class LuckyWheelMegaInfoPanelPresenter final : public LuckyWheelInfoPanelPresenterBase<LuckyWheelMegaInfoPanelView> {
private:
    const ReactiveProperty<bool>& WheelActive() const override;
    const std::string& ProbabilitiesSite() const override { return _app.MegaLuckyWheelProbabilitiesSite; }
    void OnBeforeOpen() override;

    ILuckyWheelMegaModel& _model = Inject();
};

} // namespace brackwold
