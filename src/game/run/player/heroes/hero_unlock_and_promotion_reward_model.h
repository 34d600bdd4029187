#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

/// Santa brings a present: shards of himself, once, as he is unlocked.
class HeroUnlockAndPromotionRewardModel final : public IInitializable {
public:
    static constexpr int ShardsGiveAwayForSantaAmount = 375;

    void Initialize() override;

private:
    IHeroPoolPersistence& _persistence = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
