#pragma once

#include "engine/text/label.h"
#include "game/economy/item_dto.h"
#include "game/services/rate_us/rate_us_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAnalyticsService;
class IBackButtonService;
class IPlatformProvider;
class IRateUsModel;
class IRemoteConfigService;
class IScalableRewardsCalculator;
class ItemCatalog;
enum class UiInteractionType;

class RateUsPanelView final : public PanelView {
public:
    ReactiveButton* RateUsButton = nullptr;
    ReactiveButton* CloseExtraButton = nullptr;
    Label* Reward = nullptr;
    Label* RateUs = nullptr;
    Label* Yes = nullptr;
    Label* No = nullptr;
    Node* Stars = nullptr;

    /// The star layout asks how many stars; the plain one asks whether to rate at all.
    void SetLayoutWithStars(bool withStars);

    COMPONENT(RateUsPanelView, RateUsButton, CloseExtraButton, Reward, RateUs, Yes, No, Stars);
};

/// Offers a reward for rating the game, sends the player to the store page to rate it, and pays the reward once for
/// each opening, however the panel closes: by its X, the back button, its other answer or the rating.
class RateUsPanelPresenter final : public PanelPresenter<RateUsPanelView> {
public:
    static constexpr const char* KPanelName = "rate_us_panel";

    ItemList GetReward() const;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    void RateUs();
    void CloseWith(UiInteractionType interaction);
    bool IsTopMost() const;

    IRateUsModel& _model = Inject();
    const IRateUsConfig& _config = Inject();
    const IRemoteConfigService& _remoteConfig = Inject();
    IAnalyticsService& _analytics = Inject();
    const IPlatformProvider& _platform = Inject();
    const IScalableRewardsCalculator& _calculator = Inject();
    const ItemCatalog& _catalog = Inject();
    const IBackButtonService& _backButton = Inject();
};

} // namespace brackwold
