/*
 * Points the reward target of each given currency at the node of its icon on the bar. It goes
 * through OverrideTarget, so CancelOverrides ends these like other overrides.
 */
#include "game/meta/rewards/i_reward_targets_service.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/economy/currency_type_extensions.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

void IRewardTargetsService::OverrideTargetsToBar(const HudResourcesView& bar,
                                                 std::initializer_list<CurrencyType> currencies) {
    for (const CurrencyType currency : currencies)
        OverrideTarget(ToRewardTargetType(currency), bar.Item(currency).Icon->GetNode());
}

} // namespace brackwold
