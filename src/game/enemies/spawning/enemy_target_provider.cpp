/*
 * Answers queries for enemies to aim at. The ranked queries gather the living, visible enemies in
 * `_candidates`, give each a rank and let `AppendBest` add the lowest ranks to the caller's list,
 * behind what it already holds. The generic query reads the spawner's list directly and applies
 * only the filter and comparer it is given.
 */
#include "game/enemies/spawning/enemy_target_provider.h"

#include "base/random/i_random.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

bool EnemyAliveVisibleFilter(const EnemyView& enemy) {
    return enemy.IsVisible() && !enemy.Model().IsDead();
}

bool StrongestEnemyComparer(const EnemyView& a, const EnemyView& b) {
    // Strength means attack damage here, not health, and the greater damage sorts first.
    return a.Model().GetAttackDamage() > b.Model().GetAttackDamage();
}

void SortByDistance(EnemyViews& enemies, Vec2 position) {
    // Squared distances sort like real ones and need no root. Enemies at equal distance keep their
    // order.
    std::ranges::stable_sort(
        enemies, {}, [position](const EnemyView* enemy) { return DistanceSquared(position, enemy->Position()); });
}

EnemyViews& EnemyTargetProvider::GetEnemiesOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount) {
    GatherTargetable();
    RankByDistanceTo(_hero.Position());
    return AppendBest(result, amount);
}

EnemyViews& EnemyTargetProvider::GetEnemiesInPlayerConeOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount,
                                                                                       float coneAngle) {
    GatherTargetable();
    std::erase_if(_candidates, [&](const Candidate& candidate) {
        // Measured from the negated direction of the hero, with half of the cone on either side:
        // an angle of 90 keeps up to 45 each way, the limit included.
        return std::abs(SignedAngle(-_hero.Direction(), candidate.View->Position() - _hero.Position())) > coneAngle / 2;
    });
    RankByDistanceTo(_hero.Position());
    return AppendBest(result, amount);
}

EnemyViews& EnemyTargetProvider::GetHighestHpEnemiesViews(EnemyViews& result, int amount) {
    GatherTargetable();
    for (Candidate& candidate : _candidates)
        candidate.Rank = -candidate.View->Model().CurrentHp();
    return AppendBest(result, amount);
}

EnemyViews& EnemyTargetProvider::GetClosestEnemiesToFirstEnemyPositions(EnemyViews& result, int amount) {
    GatherTargetable();
    // Without candidates `min_element` would return the end, which must not be dereferenced below.
    if (_candidates.empty())
        return result;
    RankByDistanceTo(_hero.Position());
    // The enemy nearest to the hero is found by the first ranking, before the second overwrites
    // it. Its own distance is then 0, so it is in the running for first place itself, ahead of its
    // neighbours.
    RankByDistanceTo(std::min_element(_candidates.begin(), _candidates.end())->View->Position());
    return AppendBest(result, amount);
}

EnemyViews& EnemyTargetProvider::GetEnemiesByGenericFilter(EnemyViews& result, const EnemyFilter& filter, int amount,
                                                           const EnemyComparer& comparer) {
    // Marks where the new entries begin, so that sorting and trimming leave the caller's earlier
    // ones alone.
    const std::ptrdiff_t before = std::ssize(result);
    for (const SpawnedEnemy& enemy : _spawner.SpawnedEnemies()) {
        if (filter(*enemy.View))
            result.push_back(enemy.View);
    }
    // Without a comparer the enemies stay in order of spawning.
    if (comparer)
        std::stable_sort(result.begin() + before, result.end(),
                         [&](EnemyView* a, EnemyView* b) { return comparer(*a, *b); });
    // Zero or less means no limit here, whereas `AppendBest` takes zero as none. With 2 entries
    // before, an amount of 3 and 7 in all, 5 remain. A shortage is not filled with repeats.
    if (amount > 0 && std::ssize(result) > before + amount)
        result.resize(before + amount);
    return result;
}

void EnemyTargetProvider::GetRandomEnemyPositions(std::span<Vec2> positions) {
    GatherTargetable();
    Vec2 last;
    for (Vec2& position : positions) {
        // Each enemy is used once, and after that the last position repeats: with 3 enemies and 5
        // places, the fourth and fifth equal the third. With no enemies every place gets the
        // default `Vec2`.
        if (!_candidates.empty()) {
            Candidate& picked = _random.Pick(_candidates);
            last = picked.View->Position();
            // Fills the gap with the last candidate, which avoids shifting the rest. The order is
            // lost, but a random pick does not need it.
            picked = _candidates.back();
            _candidates.pop_back();
        }
        position = last;
    }
}

EnemyView* EnemyTargetProvider::GetFirstAliveAndVisibleEnemy() {
    for (const SpawnedEnemy& enemy : _spawner.SpawnedEnemies()) {
        if (EnemyAliveVisibleFilter(*enemy.View))
            return enemy.View;
    }
    return nullptr;
}

EnemyView* EnemyTargetProvider::GetRandomEnemy() {
    GatherTargetable();
    return _candidates.empty() ? nullptr : _random.Pick(_candidates).View;
}

void EnemyTargetProvider::GatherTargetable() {
    _candidates.clear();
    for (const SpawnedEnemy& enemy : _spawner.SpawnedEnemies()) {
        // The age is the index among the candidates, so a lower one was spawned earlier.
        if (EnemyAliveVisibleFilter(*enemy.View))
            _candidates.push_back({.Age = static_cast<int>(_candidates.size()), .View = enemy.View});
    }
}

void EnemyTargetProvider::RankByDistanceTo(Vec2 position) {
    for (Candidate& candidate : _candidates)
        candidate.Rank = DistanceSquared(position, candidate.View->Position());
}

EnemyViews& EnemyTargetProvider::AppendBest(EnemyViews& result, int amount) {
    const int available = static_cast<int>(_candidates.size());
    if (available == 0)
        return result;
    // A negative amount asks for all candidates, without repeats.
    const int wanted = amount < 0 ? available : amount;
    // Sorts only as many as are wanted. If 5 are wanted and 3 exist, all 3 are sorted and added in
    // order, and 2 random repeats follow.
    std::partial_sort(_candidates.begin(), _candidates.begin() + std::min(wanted, available), _candidates.end());
    // The worst target is never among the repeats.
    for (int index = 0; index < wanted; ++index)
        result.push_back(_candidates[index < available ? index : _random.Range(0, available - 1)].View);
    return result;
}

} // namespace brackwold
