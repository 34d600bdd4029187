#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/ad_bubble/in_game_ads_config.h"

namespace brackwold {

/// One kind of bubble: when its offer is available, and its reward. Bind a new kind as one more of these.
class IInGameAdStrategy {
public:
    virtual ~IInGameAdStrategy() = default;

    virtual void Execute() = 0;
    /// The offer was declined or ran out.
    virtual void Dismiss() = 0;
    virtual const ReactiveProperty<bool>& IsAvailable() const = 0;
    virtual const InGameAdsOptionSettings& Settings() const = 0;
};

/// Every bound strategy by its bubble type.
class IInGameAdsStrategyPool {
public:
    virtual ~IInGameAdsStrategyPool() = default;
    virtual const OrderedDictionary<InGameAdsBubbleType, IInGameAdStrategy*>& InGameAdStrategies() const = 0;
};

/// The bubble model hears of offers through these, shows one at a time while an ad can be played (always under
/// no-ads), and hands the reward to the strategy.
class IInGameAdBubbleModel {
public:
    virtual ~IInGameAdBubbleModel() = default;

    virtual void PlayAd() = 0;
    virtual Observable<InGameAdsOptionSettings> DisplayAdBubble() const = 0;
    virtual void Dismiss() = 0;
    virtual void GiveReward() = 0;
};

} // namespace brackwold
