/*
 * Builds random player records on demand and keeps them in insertion order, so a dummy once made
 * stays the same for every later request. GetOrCreateDummyPlayers grows that store, and
 * GetBossEventLeaderboardEntry turns one stored record into a board row without changing it.
 */
#include "game/online/social/dummy_social_player_model.h"

#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/random/i_random.h"
#include "base/records/named_enum.h"
#include "base/time/i_clock.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

OrderedDictionary<std::string, SocialData> DummySocialPlayerModel::GetOrCreateDummyPlayers(int count) {
    while (_dummies.Count() < count)
        CreateDummy();
    // The result is a copy of the front of the store, which may hold more from an earlier, larger
    // request: after 10, a request for 3 returns the first three made.
    OrderedDictionary<std::string, SocialData> dummies;
    for (const auto& [id, data] : _dummies) {
        if (dummies.Count() >= count)
            break;
        dummies.Add(id, data);
    }
    return dummies;
}

LeaderboardEntry DummySocialPlayerModel::GetBossEventLeaderboardEntry(const std::string& playerId) const {
    const SocialData& dummy = _dummies.GetValue(playerId);
    // Stats can be read unchecked because CreateDummy fills it for each record it stores.
    return {.Highscore = dummy.Stats->BossEventHighestScore,
            .HighscoreAchievedTimestamp = 0,
            .UID = playerId,
            .Name = dummy.Name,
            .Picture = dummy.Picture,
            .BattlePass = dummy.BattlePass};
}

void DummySocialPlayerModel::CreateDummy() {
    // Sixteen bytes in standard base64: 24 characters that end in "==".
    const std::string id = ToBase64(_entropy.NextBytes(16));
    SocialData dummy{.IsInitialized = false};
    dummy.Name = "Dummy " + id.substr(0, 7);
    const std::vector<HeroId>& heroes = EnumValues<HeroId>();
    dummy.Picture = std::to_string(
        static_cast<int>(heroes[static_cast<std::size_t>(_random.Next(0, static_cast<int>(heroes.size())))]));
    BattlePassData pass;
    if (_random.Next(0, 2) == 0) {
        // An active pass runs to the local midnight that starts the next month.
        const DateTimeOffset now = _clock.LocalNow();
        // Stepping back to the first before adding a month keeps the day valid: 31 January becomes
        // 1 January, then 1 February.
        const DateTimeOffset monthStart = now.Date() - TimeSpan::FromDays(now.Day() - 1);
        pass = {.BattlePassType = 1,
                .CurrentPassStarted = now.ToUnixTimeMilliseconds(),
                .CurrentPassShouldEnd = monthStart.AddMonths(1).ToUnixTimeMilliseconds()};
    }
    dummy.BattlePass = pass;
    StatsData stats;
    stats.BossEventHighestLeague = _bossEvent.CurrentLeague().Value();
    stats.BossEventHighestScore = _random.Next(0, 100000);
    dummy.Stats = stats;
    _dummies.Add(id, std::move(dummy));
}

} // namespace brackwold
