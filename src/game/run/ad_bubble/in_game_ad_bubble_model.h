#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/run/ad_bubble/i_in_game_ad_strategy.h"

#include <deque>
#include <optional>

namespace brackwold {

class IAdService;
class IDisposer;
class ILogger;
class INoAdsModel;

/// The offers of the strategies that became available, shown one at a time, in order, once an ad can be played (or
/// always, under no-ads). An offer that became available twice is shown twice.
class InGameAdBubbleModel final : public IInGameAdBubbleModel,
                                  public IInitializable,
                                  public ITickable,
                                  public TaskOwner {
public:
    void Initialize() override;
    void Tick() override;

    void PlayAd() override;
    Observable<InGameAdsOptionSettings> DisplayAdBubble() const override { return _displayAdBubbleTrigger; }
    void Dismiss() override;
    void GiveReward() override;
    const ReactiveProperty<bool>& CanBeShown() const { return _canBeShown; }

private:
    Task<> PlayRewardedAd(InGameAdsOptionSettings settings);

    INoAdsModel& _noAdsModel = Inject();
    IAdService& _adService = Inject();
    const IInGameAdsStrategyPool& _inGameAdsStrategyPool = Inject();
    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    Subject<InGameAdsOptionSettings> _displayAdBubbleTrigger;
    std::deque<InGameAdsOptionSettings> _optionSettingsQueue;
    std::optional<InGameAdsOptionSettings> _current;
    bool _isDisplaying = false;
    ReactiveProperty<bool> _canBeShown{false};
};

} // namespace brackwold
