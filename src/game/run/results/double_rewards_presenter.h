#pragma once

#include "base/inject/container.h"
#include "base/inject/inject.h"
#include "engine/scene/component.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

#include <functional>

namespace brackwold {

class INetworkConnectionProvider;
class ILevelRewardModel;
class ILevelStateModel;
class IOfferPopupPanelModel;
class ISavegameService;
class ReactiveButton;

/// The buttons below a run's loot: `<run.results.double_rewards/>`.
class DoubleRewardsView final : public Component {
public:
    AdReactiveButton* DoubleRewards = nullptr;
    ReactiveButton* NoAdsDoubleRewardsButton = nullptr;
    ReactiveButton* NoAdsOffer = nullptr;
    ReactiveButton* CollectButton = nullptr;

    COMPONENT(DoubleRewardsView, DoubleRewards, NoAdsDoubleRewardsButton, NoAdsOffer, CollectButton);
};

/// Offers to multiply the run's loot, once: for an ad, or for nothing to a player without ads. When there is no offer
/// it shows the collect button, whose click is left to its owner. All is hidden until `Show`.
class DoubleRewardsPresenter final {
public:
    DoubleRewardsPresenter(DoubleRewardsView& view, std::function<void()> onMultiplied);

    void Show(bool canMultiply);
    bool IsOffering() const { return _canMultiply && !_hasMultiplied; }

private:
    void Refresh();
    void Multiply();
    std::string OfferText() const;

    IDisposer& _disposer = Inject();
    ILevelRewardModel& _rewards = Inject();
    ILevelStateModel& _levelState = Inject();
    INoAdsModel& _noAds = Inject();
    INetworkConnectionProvider& _network = Inject();
    ISavegameService& _savegames = Inject();
    IOfferPopupPanelModel* _offers = InjectOptional();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    DoubleRewardsView& _view;
    std::function<void()> _onMultiplied;
    bool _canMultiply = false;
    bool _hasMultiplied = false;
};

using IDoubleRewardsPresenterFactory = IFactory<DoubleRewardsPresenter&, DoubleRewardsView&, std::function<void()>>;

} // namespace brackwold
