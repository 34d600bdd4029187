/*
 * Binds a battle pass reward model for the gameplay scope whose full and fail rewards both do
 * nothing, so asking for either leaves the player's progress as it was.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"

namespace brackwold {
namespace {

class NoBattlePoints final : public IBattlePassLevelRewardModel {
public:
    void GiveFullBpRewards() override {}
    void GiveFailRewards(int) override {}
};

const Pending battlePoints(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBattlePoints, IBattlePassLevelRewardModel>();
});

} // namespace

} // namespace brackwold
