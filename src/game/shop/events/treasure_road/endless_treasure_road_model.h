#pragma once

#include "game/shop/events/reward_road_model.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"

namespace brackwold {

/// The treasure road's progress, in its own part of the purchase records.
class EndlessTreasureRoadPersistence final : private IapSavegameHolder, public RewardRoadPersistence {
public:
    EndlessTreasureRoadPersistence()
        : RewardRoadPersistence({_savegame.EndlessTreasureSavegame.EventId,
                                 _savegame.EndlessTreasureSavegame.RewardLevels,
                                 _savegame.EndlessTreasureSavegame.HasSeenPanel,
                                 _savegame.EndlessTreasureSavegame.VisitedBubbleNotifications,
                                 _savegame.EndlessTreasureSavegame.OpenPurchases}) {}
};

/// The progress, ahead of the base that is built over it.
struct EndlessTreasureRoadPersistenceHolder {
    EndlessTreasureRoadPersistence& _treasurePersistence = Inject();
};

/// The treasure road. Besides the rules of every reward road (RewardRoadModel), it tells of its event at every
/// evaluation that finds it active, and its tiers pay several items.
class EndlessTreasureRoadModel final : private EndlessTreasureRoadPersistenceHolder,
                                       public RewardRoadModel<EndlessTreasureRoadScheduleConfig,
                                                              EndlessTreasureRoadEventData, IEndlessTreasureRoadModel> {
public:
    EndlessTreasureRoadModel()
        : RewardRoadModel("EndlessTreasureRoadScheduleConfig", _treasurePersistence, IapType::EndlessTreasureRoad) {}

    std::vector<EndlessTreasureRoadRewardEntry> CurrentFiveRewards() const override;
    const std::vector<EndlessTreasureRoadRewardEntry>& AllRewards() const override;
    Observable<EndlessTreasureRoadEventData> OnNewEventStarted() const override { return _onNewEventStarted; }
    ItemList GetNextPurchaseRewards() override;

    brackwold::EventId EventId() const override { return brackwold::EventId::EndlessTreasureRoad; }
    int EndingSoonTimeInSeconds() const { return _settings.EndingSoonTimeInSeconds; }

private:
    std::string RemoteScheduleKey() const override;
    int MinChapter() const override { return _settings.MinChapter; }
    std::optional<EndlessTreasureRoadEventData> EventAt(DateTimeOffset time) const override {
        return Config().TryGetEndlessTreasureRoadEventData(time);
    }
    std::optional<EndlessTreasureRoadEventData> EventById(int id) const override {
        return Config().TryGetEndlessTreasureRoadEventData(id);
    }
    ItemList PayoutsOf(const EndlessTreasureRoadRewardEntry& tier) const override { return tier.Payouts; }
    void OnEventActive(const EndlessTreasureRoadEventData& event) override { _onNewEventStarted.OnNext(event); }

    const EndlessTreasureRoadConfig& _settings = Inject();
    const IPlatformProvider& _platform = Inject();
    Subject<EndlessTreasureRoadEventData> _onNewEventStarted;
};

} // namespace brackwold
