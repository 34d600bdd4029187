/*
 * Gathers the bound ad strategies once, at construction, and offers them keyed by the bubble type
 * in their settings. It keeps plain pointers and deletes none of them.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/ad_bubble/i_in_game_ad_strategy.h"

#include <stdexcept>

namespace brackwold {

class InGameAdsStrategyPool final : public IInGameAdsStrategyPool {
public:
    InGameAdsStrategyPool() {
        const std::vector<IInGameAdStrategy*> strategies = InjectAll();
        for (IInGameAdStrategy* strategy : strategies) {
            // A second strategy for one type ends the construction here, instead of competing with
            // the first.
            if (_strategies.ContainsKey(strategy->Settings().Type))
                throw std::invalid_argument("Two in-game ad strategies share a bubble type");
            _strategies.Add(strategy->Settings().Type, strategy);
        }
    }

    const OrderedDictionary<InGameAdsBubbleType, IInGameAdStrategy*>& InGameAdStrategies() const override {
        return _strategies;
    }

private:
    OrderedDictionary<InGameAdsBubbleType, IInGameAdStrategy*> _strategies;
};

} // namespace brackwold
