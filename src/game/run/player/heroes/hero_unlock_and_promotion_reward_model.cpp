/*
 * Adds 375 shards to Santa's stored total when his level first rises above 0, and does nothing if
 * he is not in the roster.
 */
#include "game/run/player/heroes/hero_unlock_and_promotion_reward_model.h"

namespace brackwold {

void HeroUnlockAndPromotionRewardModel::Initialize() {
    IHeroPersistence* santa = _persistence.Heroes().GetValueOrDefault(HeroId::Santa);
    // Leaving here for an owned Santa keeps a later session from granting the shards again.
    if (!santa || santa->IsUnlocked())
        return;
    santa->Level()
        .Filter([santa] { return santa->IsUnlocked(); })
        .First()
        .Subscribe([santa] { santa->Shards().Set(santa->Shards().Value() + ShardsGiveAwayForSantaAmount); })
        .AddTo(_disposer);
}

} // namespace brackwold
