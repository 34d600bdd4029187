#pragma once

#include "game/localisation/script_localization.h"
#include "game/shop/events/road_header.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/panel_presenter.h"

#include <string>
#include <string_view>

namespace brackwold {

class IScalableRewardsCalculator;
class IShopModel;
class ITransactionProcessor;
class ItemCatalog;
class RewardsReceivedPanelTrigger;

/// What both reward roads' panels do alike: each shows one event, closes once that event has ended or another is
/// current (left open, it would pay into nothing, or into the next event), marks the event seen as it opens, and
/// words its header and explainer by the event's visuals, or by the roads' own words where the bundle's term is
/// missing. Only the tier at the level can be claimed: a tap on any other says so in a toast.
///
/// TModel has `IsActive()`, `CurrentEventId()`, `CurrentEvent()` and `SetHasSeenPanel()`; TView has `SetLoca`.
template <class TView, class TModel>
class RoadPanelPresenterBase : public PanelPresenter<TView> {
public:
    void Initialize() override {
        _model.IsActive().IfFalse().Subscribe([this] { CloseWhenStale(); }).AddTo(this->Lifetime());
        _model.CurrentEventId().Subscribe([this] { CloseWhenStale(); }).AddTo(this->Lifetime());
    }

    Task<> OpenAsync() override {
        if (!CanOpen())
            co_return;
        _model.SetHasSeenPanel();
        co_await PanelPresenter<TView>::OpenAsync();
    }

    void ShowNotYetUnlockedToaster() { _toaster.Show(Translate("offer_road_not_yet_unlocked_message"), 3); }

protected:
    /// The id of the event on show; -1 before the first.
    virtual int ShownEventId() const = 0;
    /// Whether the panel has an event to show now.
    virtual bool CanOpen() const { return _model.CurrentEvent().has_value(); }

    /// The event on show has ended, or another one is current.
    bool IsStale() const { return !_model.IsActive().Value() || _model.CurrentEventId().Value() != ShownEventId(); }

    template <class TVisuals>
    void ShowTexts(const TVisuals& visuals) {
        this->View().SetLoca(RoadHeader(visuals.HeaderLocaKey),
                             TranslateOr(visuals.ExplainerLocaKey, "offer_road_fallback_explainer"));
    }

    TModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IScalableRewardsCalculator& _scalable = Inject();
    IShopModel& _shop = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();

private:
    IToasterMessageModel& _toaster = Inject();

    static std::string TranslateOr(const std::string& key, std::string_view fallback) {
        return HasTranslation(key) ? Translate(key) : Translate(fallback);
    }

    void CloseWhenStale() {
        if (this->IsOpen() && IsStale())
            this->Close();
    }
};

} // namespace brackwold
