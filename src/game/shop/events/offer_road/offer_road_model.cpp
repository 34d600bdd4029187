/*
 * Supplies what the offer road adds to the shared reward road model: the path of its remote
 * schedule, what the current tier pays and when its popup is due. Without a current event these
 * answers turn into no reward, an empty list, no popup or no change of level.
 */
#include "game/shop/events/offer_road/offer_road_model.h"

#include "backend/protocol/backend_paths.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/shop/events/reward_road_model_impl.h"

namespace brackwold {

// Instantiated here, where the template's implementation header is included.
template class RewardRoadModel<OfferRoadScheduleConfig, OfferRoadEventData, IOfferRoadModel>;

namespace {

// CurrentRewards returns a reference, so its empty case needs an object that outlives the call.
const std::vector<OfferRoadRewardEntry> NoRewards;

} // namespace

std::string OfferRoadModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetOfferRoadPath(IsDebugBuild(), EnumName(_platform.RuntimePlatform()));
}

std::optional<ItemDto> OfferRoadModel::CurrentReward() const {
    const std::vector<OfferRoadRewardEntry>& rewards = CurrentRewards();
    const int level = CurrentRewardLevel().Value();
    // The level may lie past the end: with five tiers, 0 to 4 name a tier, 5 means that all are
    // claimed, and the largest int stands there until an event is chosen.
    if (level < 0 || level >= static_cast<int>(rewards.size()))
        return std::nullopt;
    return rewards[static_cast<std::size_t>(level)].Payout;
}

const std::vector<OfferRoadRewardEntry>& OfferRoadModel::CurrentRewards() const {
    return CurrentEvent() ? CurrentEvent()->Rewards : NoRewards;
}

bool OfferRoadModel::ShouldShowPopup() const {
    return IsActive().Value() && CurrentEvent() && !_persistence.HasSeenPanel(CurrentEvent()->Id);
}

void OfferRoadModel::SetRewardLevel(int level) {
    if (CurrentEvent())
        SetLevelOf(CurrentEvent()->Id, level);
}

std::optional<ItemDto> OfferRoadModel::GetNextPurchaseReward() {
    const std::optional<ItemList> payouts = TakeDeliveredTier();
    if (!payouts || payouts->empty())
        return std::nullopt;
    // PayoutsOf puts a single item in a tier's list, so the front is the whole payout.
    return payouts->front();
}

} // namespace brackwold
