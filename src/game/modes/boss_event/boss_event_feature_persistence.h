/*
 * Declares the store behind the boss event's progress, a thin layer of reactive properties over
 * one injected savegame section. Setting a property updates the section, while records are
 * returned as pointers into it and edited in place. Changes made through such a pointer notify
 * nobody.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"

#include <memory>

namespace brackwold {

/// The "BossEvent" section. Its properties are the only writers of their fields; the records' other fields are
/// written in place.
class BossEventFeaturePersistence final : public IBossEventFeaturePersistence {
public:
    BossEventFeaturePersistence();

    void ResetProgress(const std::string& newEventId) override;
    const ReactiveProperty<std::string>& CurrentId() const override { return _currentId; }
    // Refers to the live field, so its text changes when ResetProgress archives an event.
    const std::string& PreviousId() const override { return _savegame.Previous.Id; }
    // Writable by callers; each change also updates the highest league.
    ReactiveProperty<int>& CurrentLeague() override { return _currentLeague; }
    const ReactiveProperty<bool>& CanCollectReward() const override { return _canCollectReward; }
    ReactiveProperty<int>& TicketsBoughtWithGems() override { return _ticketsBoughtWithGems; }
    int HighestLeague() const override { return _savegame.HighestLeague; }
    std::int64_t HighestScore() const override { return _savegame.HighestScore; }
    ReactiveProperty<int>& Rank1ReachedCount() override { return _rank1; }
    ReactiveProperty<int>& Rank2ReachedCount() override { return _rank2; }
    ReactiveProperty<int>& Rank3ReachedCount() override { return _rank3; }
    void TryUpdateScore(const std::string& eventId, std::int64_t score, int bossLevel, HeroId hero) override;
    BossEventSavegame* TryGetSavegame(const std::string& id) override;
    const BossEventSavegame* TryGetSavegame(const std::string& id) const override;
    void SetRewardsCollected(const std::string& eventId) override;
    void IncrementRunsCompleted(const std::string& eventId) override;
    ReactiveProperty<bool>& GetIsPurchasedProperty(int iapId) override;
    // The live list: callers add and remove entries directly in the savegame.
    std::vector<BossEventOfferPurchaseSavegame>& OpenOfferPurchases() override { return _savegame.OpenOfferPurchases; }

private:
    bool ComputeCanCollectReward() const;

    // Has to stay the first field, as the properties below are bound to its members while they are
    // being initialized.
    BossEventFeatureSavegame& _savegame = Inject();
    ReactivePropertyWrapper<std::string> _currentId{_savegame.Current.Id};
    ReactivePropertyWrapper<int> _currentLeague;
    // Derived from the previous record and not saved, so it must be computed again after a change
    // to that record's id, group or collected mark.
    ReactiveProperty<bool> _canCollectReward;
    ReactivePropertyWrapper<int> _ticketsBoughtWithGems{_savegame.TicketsBoughtWithGems};
    ReactivePropertyWrapper<int> _rank1{_savegame.Rank1ReachedCount};
    ReactivePropertyWrapper<int> _rank2{_savegame.Rank2ReachedCount};
    ReactivePropertyWrapper<int> _rank3{_savegame.Rank3ReachedCount};
    // One flag per offer, made when first asked for and held by pointer so that references to it
    // survive later additions.
    OrderedDictionary<int, std::unique_ptr<ReactivePropertyWrapper<bool>>> _isPurchasedByIapId;
};

} // namespace brackwold
