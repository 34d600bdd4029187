/*
 * Gives the shared reward road rules their treasure road side: the schedule's remote path, the
 * tiers, the panel's window and a delivered purchase's payout.
 */
#include "game/shop/events/treasure_road/endless_treasure_road_model.h"

#include "backend/protocol/backend_paths.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/shop/events/reward_road_model_impl.h"

namespace brackwold {

template class RewardRoadModel<EndlessTreasureRoadScheduleConfig, EndlessTreasureRoadEventData,
                               IEndlessTreasureRoadModel>;

namespace {

// Lives as long as the program, because AllRewards returns a reference and needs something to
// refer to when no event is current.
const std::vector<EndlessTreasureRoadRewardEntry> NoRewards;

} // namespace

std::string EndlessTreasureRoadModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetEndlessTreasureRoadPath(IsDebugBuild(), EnumName(_platform.RuntimePlatform()));
}

const std::vector<EndlessTreasureRoadRewardEntry>& EndlessTreasureRoadModel::AllRewards() const {
    return CurrentEvent() ? CurrentEvent()->Rewards : NoRewards;
}

std::vector<EndlessTreasureRoadRewardEntry> EndlessTreasureRoadModel::CurrentFiveRewards() const {
    constexpr int Window = 5;
    const std::vector<EndlessTreasureRoadRewardEntry>& all = AllRewards();
    const int from = std::max(0, CurrentRewardLevel().Value());
    // Until an event is chosen the level is the largest int, so this must come before the iterator
    // is moved. With 12 tiers and level 9 the window is tiers 9, 10 and 11.
    if (from >= static_cast<int>(all.size()))
        return {};
    const auto begin = all.begin() + from;
    return {begin, begin + std::min<std::ptrdiff_t>(Window, all.end() - begin)};
}

ItemList EndlessTreasureRoadModel::GetNextPurchaseRewards() {
    return TakeDeliveredTier().value_or(ItemList{});
}

} // namespace brackwold
