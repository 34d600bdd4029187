/*
 * Keeps the player's boss event progress in two record slots, the current event and the one before
 * it, along with all-time bests. ResetProgress moves a finished event to the previous slot and
 * clears the current one, after which its reward can be collected there. Runs and scores are
 * written to whichever slot holds the event's id. Reactive properties write their changes through
 * to the savegame.
 */
#include "game/modes/boss_event/boss_event_feature_persistence.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

// The league has a write callback of its own because one change touches two fields: with a highest
// league of 4, setting 3 leaves it at 4 and setting 5 raises it to 5.
BossEventFeaturePersistence::BossEventFeaturePersistence()
    : _currentLeague(_savegame.CurrentLeague,
                     [this](const int& league) {
                         _savegame.CurrentLeague = league;
                         _savegame.HighestLeague = std::max(_savegame.HighestLeague, league);
                     }),
      _canCollectReward(ComputeCanCollectReward()) {}

// A reward is due only for a previous event in which the player had a group and whose rewards have
// not been marked as collected.
bool BossEventFeaturePersistence::ComputeCanCollectReward() const {
    const BossEventSavegame& previous = _savegame.Previous;
    return !previous.RewardsPanelShown && !previous.Id.empty() && !previous.GroupId.empty();
}

void BossEventFeaturePersistence::ResetProgress(const std::string& newEventId) {
    BossEventSavegame& current = _savegame.Current;
    // Thrown before anything is changed, so a refused call leaves both records whole. Resetting
    // from no event to no event is allowed.
    if (!newEventId.empty() && newEventId == current.Id)
        throw std::invalid_argument("New EventId must be different from Current EventId");
    // An event without a group is not archived, so the older previous record stays, with any
    // reward still due from it. An archived event replaces that record.
    if (!current.Id.empty() && !current.GroupId.empty()) {
        std::vector<int> offers = current.PurchasedOfferIds;
        _savegame.Previous = current;
        _savegame.Previous.PurchasedOfferIds = std::move(offers);
        _canCollectReward.Set(ComputeCanCollectReward());
    }
    current.GroupId.clear();
    current.LeagueOnStart = _currentLeague.Value();
    current.RewardsPanelShown = false;
    current.BestScore = 0;
    current.BestScoreRunId = 0;
    current.HighestBossLevel = 0;
    // There is no score to upload yet; TryUpdateScore clears this at the first new best.
    current.ScoreSynced = true;
    current.RunsCompleted = 0;
    current.PlayedSettings.reset();
    // The flags are switched off and not removed, since GetIsPurchasedProperty has handed out
    // references to them. Their callbacks edit the current record's list, so the archive copy has
    // to be made before this.
    for (auto& [id, purchased] : _isPurchasedByIapId)
        purchased->Set(false);
    _ticketsBoughtWithGems.Set(0);
    // The id changes last, so that followers of CurrentId find a cleared record.
    _currentId.Set(newEventId);
}

// Accepts the previous event too, so a run that ends after the changeover still counts. For an
// unknown id nothing is recorded, not even the all-time bests.
void BossEventFeaturePersistence::TryUpdateScore(const std::string& eventId, std::int64_t score, int bossLevel,
                                                 HeroId hero) {
    BossEventSavegame* record = TryGetSavegame(eventId);
    if (!record)
        return;
    // A tie keeps the earlier run and hero and asks for no upload.
    if (score > record->BestScore) {
        record->BestScore = score;
        record->ScoreSynced = false;
        record->BestScoreRunId = record->RunsCompleted;
        record->BestScoreHeroId = hero;
    }
    // The boss level is judged apart from the score: with a best of 500 at level 3, a run of 400
    // at level 5 leaves the score at 500 and sets the level to 5.
    record->HighestBossLevel = std::max(record->HighestBossLevel, bossLevel);
    _savegame.HighestScore = std::max(_savegame.HighestScore, score);
    _savegame.HighestBossLevel = std::max(_savegame.HighestBossLevel, bossLevel);
}

// Returns the slot, not a copy tied to the event: after ResetProgress the same pointer may hold
// another event. An empty id matches an empty slot, so callers test for it.
BossEventSavegame* BossEventFeaturePersistence::TryGetSavegame(const std::string& id) {
    if (_savegame.Current.Id == id)
        return &_savegame.Current;
    if (_savegame.Previous.Id == id)
        return &_savegame.Previous;
    return nullptr;
}

const BossEventSavegame* BossEventFeaturePersistence::TryGetSavegame(const std::string& id) const {
    return const_cast<BossEventFeaturePersistence&>(*this).TryGetSavegame(id);
}

void BossEventFeaturePersistence::SetRewardsCollected(const std::string& eventId) {
    // An id other than the previous event's marks nothing.
    if (_savegame.Previous.Id == eventId)
        _savegame.Previous.RewardsPanelShown = true;
    _canCollectReward.Set(ComputeCanCollectReward());
}

void BossEventFeaturePersistence::IncrementRunsCompleted(const std::string& eventId) {
    // TryUpdateScore stores this count with a new best, so the order of the two calls decides
    // which number the best run gets.
    if (BossEventSavegame* record = TryGetSavegame(eventId))
        ++record->RunsCompleted;
}

ReactiveProperty<bool>& BossEventFeaturePersistence::GetIsPurchasedProperty(int iapId) {
    if (std::unique_ptr<ReactivePropertyWrapper<bool>>* found = _isPurchasedByIapId.Find(iapId))
        return **found;
    std::vector<int>& bought = _savegame.Current.PurchasedOfferIds;
    // The flag starts from the saved list, and later changes add the id to the current record or
    // take it out.
    auto flag = std::make_unique<ReactivePropertyWrapper<bool>>(
        std::ranges::find(bought, iapId) != bought.end(), [this, iapId](const bool& purchased) {
            std::vector<int>& ids = _savegame.Current.PurchasedOfferIds;
            if (purchased)
                ids.push_back(iapId);
            else if (const auto at = std::ranges::find(ids, iapId); at != ids.end())
                ids.erase(at);
        });
    // Taken before the move, which empties the local pointer but leaves the flag itself where it
    // is.
    ReactivePropertyWrapper<bool>& result = *flag;
    _isPurchasedByIapId.Add(iapId, std::move(flag));
    return result;
}

} // namespace brackwold
