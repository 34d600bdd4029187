/*
 * Turns the start, the claims and the league changes of an event into saved progress that others
 * can observe. SetupEvent closes the running event, judges the league by its medals and hands the
 * result to SetLeague, which derives the event id from the start date and the league. Demote goes
 * through SetLeague as well, within one event. Since the id contains the league, the start date
 * has to be stored before SetLeague runs.
 */
#include "game/modes/dungeon/time_limited_event_persistence.h"

#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/run/statistics/i_statistics_persistence.h"
#include "game/services/purchases/kept_purchases.h"

#include <algorithm>

namespace brackwold {

int TimeLimitedEventPersistence::ParseEventId(DateTimeOffset start, int league) {
    const DateTimeOffset utc = start.ToUniversalTime();
    // An int holds these ids through the year 2147. A league above 99 would carry into the digits
    // of the day.
    return ((utc.Year() * 100 + utc.Month()) * 100 + utc.Day()) * 100 + league;
}

void TimeLimitedEventPersistence::ClaimReward() {
    _rewardsClaimed.Set(_rewardsClaimed.Value() + 1);
    _savegame.CollectedRewardsPerEvent[_eventId.Value()] = _rewardsClaimed.Value();
}

void TimeLimitedEventPersistence::SetupEvent(DateTimeOffset start, DateTimeOffset end) {
    // Read first, because SetLeague replaces the id below. PreviousEventId and SummaryShown are
    // settled before that too: the summary model reads both when the new id is published.
    const int ending = _eventId.Value();
    _savegame.PreviousEventId = ending;
    _startDate.Set(start);
    _endDate.Set(end);
    // In league 3 with five tiers, five claims lead to league 4, one claim to league 2, and two to
    // four claims keep league 3, as does an event without an entry. SetLeague clamps a step beyond
    // either end.
    int target = _currentLeague.Value();
    if (_savegame.CollectedRewardsPerEvent.ContainsKey(ending)) {
        const int claimed = StoredClaims(ending);
        if (claimed > 0)
            _savegame.SummaryShown = false;
        const auto tiers = static_cast<int>(_config.GetLeagueSettings(target).TierRewards.size());
        if (claimed == tiers)
            ++target;
        else if (claimed < BronzeTier)
            --target;
    }
    ResetPurchasesAndGemRuns();
    _savegame.WelcomeMessageShown = false;
    SetLeague(target);
}

OrderedDictionary<int, int> TimeLimitedEventPersistence::EventsRewardsCollected() const {
    OrderedDictionary<int, int> collected;
    for (const auto& [id, count] : _savegame.CollectedRewardsPerEvent)
        if (id != 0 && count != 0)
            collected[id] = count;
    return collected;
}

void TimeLimitedEventPersistence::KeepOfferPurchase(const std::string& storeId, int eventId) {
    KeepPurchase(_savegame.OpenOfferPurchases, {.StoreId = storeId, .EventId = eventId});
}

std::optional<int> TimeLimitedEventPersistence::TakeOfferPurchase(const std::string& storeId) {
    const std::optional<TimeLimitedEventOfferPurchaseSavegame> kept =
        TakeKeptPurchase(_savegame.OpenOfferPurchases, storeId);
    return kept ? std::optional(kept->EventId) : std::nullopt;
}

void TimeLimitedEventPersistence::AddPurchasedIap(int iapId) {
    ReactiveProperty<int>& count = Purchases(iapId);
    count.Set(count.Value() + 1);
}

ReactiveProperty<int>& TimeLimitedEventPersistence::Purchases(int iapId) {
    auto& count = _purchases[iapId];
    if (!count)
        count = std::make_unique<ReactivePropertyWrapper<int>>(
            _savegame.PurchasedIapIdToAmount.GetValueOrDefault(iapId),
            [this, iapId](const int& amount) { _savegame.PurchasedIapIdToAmount[iapId] = amount; });
    return *count;
}

void TimeLimitedEventPersistence::SetLeague(int league) {
    // std::clamp needs an upper bound no lower than the lower one, so an empty configuration
    // counts as one league.
    const int leagues = std::max(1, static_cast<int>(_config.LeagueSettings().size()));
    const int clamped = std::clamp(league, 1, leagues);
    if (clamped != _currentLeague.Value())
        _statistics->ResetDungeonMostKillsInCurrentLeague();
    // Written even when the league stays the same; the two are then equal, which CanDemote of the
    // rewards model accepts.
    _savegame.PreviousLeague = _currentLeague.Value();
    // The league is published last, so that whoever hears of it finds the event and the claims that go with it.
    _eventId.Set(ParseEventId(_startDate.Value(), clamped));
    // An id that was played before gets its stored claims back; a new one starts at zero.
    _rewardsClaimed.Set(StoredClaims(_eventId.Value()));
    _currentLeague.Set(clamped);
}

void TimeLimitedEventPersistence::Demote() {
    if (!_isActive.Value())
        return;
    // Observers see the event stop and start again, and by the time it is active the league, the
    // id and the claims are already the new ones. PreviousEventId stays, as no event has ended.
    _isActive.Set(false);
    ResetPurchasesAndGemRuns();
    SetLeague(_currentLeague.Value() - 1);
    _isActive.Set(true);
}

void TimeLimitedEventPersistence::SetRewardCollected(int eventId, int tierCount) {
    _savegame.CollectedRewardsPerEvent[eventId] = tierCount;
    if (eventId == _eventId.Value())
        _rewardsClaimed.Set(tierCount);
}

void TimeLimitedEventPersistence::ResetPurchasesAndGemRuns() {
    _savegame.PurchasedIapIdToAmount.Clear();
    _ticketsBought.Set(0);
    // The counters are zeroed rather than erased, because GetPurchasedAmount has handed out
    // references to them.
    for (auto& [id, count] : _purchases)
        count->Set(0);
}

} // namespace brackwold
