/*
 * Declares the targeting queries and the candidate buffer behind them. Those that take a `result`
 * append to it and return the same list, so the caller has to clear it between uses.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/enemies/i_enemy_target_provider.h"

namespace brackwold {

class IEnemySpawner;
class IRandom;
class IPlayerHero;

/// Its queries share one buffer, so a filter or comparer must not start another.
class EnemyTargetProvider final : public IEnemyTargetProvider {
public:
    // With at least one target, an amount above the number of targets is made up with repeats, so
    // the result may name an enemy twice.
    EnemyViews& GetEnemiesOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount) override;
    EnemyViews& GetEnemiesInPlayerConeOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount,
                                                                      float coneAngle) override;
    EnemyViews& GetHighestHpEnemiesViews(EnemyViews& result, int amount) override;
    EnemyViews& GetClosestEnemiesToFirstEnemyPositions(EnemyViews& result, int amount) override;
    EnemyViews& GetEnemiesByGenericFilter(EnemyViews& result, const EnemyFilter& filter, int amount,
                                          const EnemyComparer& comparer) override;
    void GetRandomEnemyPositions(std::span<Vec2> positions) override;
    // Goes by order of spawning, not by distance, and gives null if there is none.
    EnemyView* GetFirstAliveAndVisibleEnemy() override;
    EnemyView* GetRandomEnemy() override;

private:
    struct Candidate {
        /// The lowest comes first, and of equals the oldest.
        float Rank = 0;
        int Age = 0;
        EnemyView* View = nullptr;

        // Ages differ within one gathering, so no two candidates are equal and the unstable
        // `partial_sort` still gives a fixed order.
        bool operator<(const Candidate& other) const { return std::tie(Rank, Age) < std::tie(other.Rank, other.Age); }
    };

    void GatherTargetable();
    void RankByDistanceTo(Vec2 position);
    EnemyViews& AppendBest(EnemyViews& result, int amount);

    IEnemySpawner& _spawner = Inject();
    IPlayerHero& _hero = Inject();
    IRandom& _random = Inject();
    // Refilled at the start of each query that uses it. Its views are not to be relied on between
    // queries, since enemies may have left by then.
    std::vector<Candidate> _candidates;
};

} // namespace brackwold
