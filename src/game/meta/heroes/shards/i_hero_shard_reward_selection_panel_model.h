#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class HeroShardRewardSelectionPanelView;

/// Lets the player choose whose shards a reward pays. Set the amount, watch the changes of `HeroShardId` until the
/// panel has closed, and open `HeroShardRewardSelectionPanelView`. Granting the shards is up to the caller.
class IHeroShardRewardSelectionPanelModel {
public:
    virtual ~IHeroShardRewardSelectionPanelModel() = default;

    virtual std::int64_t HeroShardAmount() const = 0;
    virtual void SetHeroShardAmount(std::int64_t amount) = 0;
    /// The chosen item. It notifies on every choice, also of the same hero.
    virtual const ReactiveProperty<int>& HeroShardId() const = 0;
    virtual void SubmitHeroShardSelection(HeroId hero) = 0;
};

} // namespace brackwold
