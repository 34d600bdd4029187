#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/services/ads/ad_placement.h"
#include "game/ui/controls/ad_reactive_button.h"

namespace brackwold {

class IAdService;
class INoAdsModel;
class ISavegameService;
class IToasterMessageModel;

/// Keeps an ad button in step with the ads on offer, plays one on a click, and then rewards and saves. A player
/// without ads is rewarded at once.
class RewardedAdButtonPresenter final : public TaskOwner {
public:
    RewardedAdButtonPresenter(AdReactiveButton& button, AdPlacement placement, std::function<void()> ifSucceedAction,
                              IDisposer& disposer);

    /// While off, the button is grey whether or not there is an ad.
    void Toggle(bool isEnabled) { _isEnabled.Set(isEnabled); }

private:
    void UpdateButtonState();
    void ExplainRefusal();
    Task<> PlayAd();

    IAdService& _adService = Inject();
    IToasterMessageModel& _toaster = Inject();
    INoAdsModel& _noAdsModel = Inject();
    ISavegameService& _savegameService = Inject();
    AdReactiveButton& _button;
    AdPlacement _placement;
    std::function<void()> _ifSucceedAction;
    ReactiveProperty<bool> _isEnabled{true};
};

using IRewardedAdButtonPresenterFactory =
    IFactory<RewardedAdButtonPresenter&, AdReactiveButton&, AdPlacement, std::function<void()>, IDisposer&>;

} // namespace brackwold
