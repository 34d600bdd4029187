#pragma once

#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/offer_road/offer_road_persistence.h"
#include "game/shop/events/reward_road_model.h"

namespace brackwold {

/// The progress, ahead of the base that is built over it.
struct OfferRoadPersistenceHolder {
    OfferRoadPersistence& _offerRoadPersistence = Inject();
};

/// The offer road. Besides the rules of every reward road (RewardRoadModel), it asks for its popup until its event's
/// panel was seen, and a store tier pays one item.
class OfferRoadModel final : private OfferRoadPersistenceHolder,
                             public RewardRoadModel<OfferRoadScheduleConfig, OfferRoadEventData, IOfferRoadModel> {
public:
    OfferRoadModel() : RewardRoadModel("OfferRoadScheduleConfig", _offerRoadPersistence, IapType::OfferRoad) {}

    std::optional<ItemDto> CurrentReward() const override;
    bool ShouldShowPopup() const override;
    const std::vector<OfferRoadRewardEntry>& CurrentRewards() const override;
    void SetRewardLevel(int level) override;
    std::optional<ItemDto> GetNextPurchaseReward() override;

    brackwold::EventId EventId() const override { return brackwold::EventId::OfferRoad; }
    int EndingSoonTimeInSeconds() const { return _settings.EndingSoonTimeInSeconds; }

private:
    std::string RemoteScheduleKey() const override;
    int MinChapter() const override { return _settings.MinChapter; }
    std::optional<OfferRoadEventData> EventAt(DateTimeOffset time) const override {
        return Config().TryGetOfferRoadEventData(time);
    }
    std::optional<OfferRoadEventData> EventById(int id) const override { return Config().TryGetOfferRoadEventData(id); }
    ItemList PayoutsOf(const OfferRoadRewardEntry& tier) const override { return {tier.Payout}; }

    const OfferRoadConfig& _settings = Inject();
    const IPlatformProvider& _platform = Inject();
};

} // namespace brackwold
