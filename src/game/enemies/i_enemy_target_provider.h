#pragma once

#include "base/math/vec2.h"

#include <functional>
#include <span>
#include <vector>

namespace brackwold {

class EnemyView;

using EnemyViews = std::vector<EnemyView*>;
using EnemyFilter = std::function<bool(const EnemyView&)>;
/// True when the first comes before the second.
using EnemyComparer = std::function<bool(const EnemyView&, const EnemyView&)>;

/// Whether weapons may aim at an enemy.
bool EnemyAliveVisibleFilter(const EnemyView& enemy);
/// The hardest hitter first.
bool StrongestEnemyComparer(const EnemyView& a, const EnemyView& b);
/// Nearest first.
void SortByDistance(EnemyViews& enemies, Vec2 position);

/// Answers what weapons ask about the enemies that are alive and on screen.
///
/// Results are appended to the caller's list. Asked for more targets than there are, the ordered queries repeat some;
/// a negative amount asks for all.
class IEnemyTargetProvider {
public:
    virtual ~IEnemyTargetProvider() = default;

    virtual EnemyViews& GetEnemiesOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount) = 0;
    /// The cone opens by that many degrees in all, behind the hero.
    virtual EnemyViews& GetEnemiesInPlayerConeOrderedBySqrMagnitudeFromPlayer(EnemyViews& result, int amount,
                                                                              float coneAngle) = 0;
    virtual EnemyViews& GetHighestHpEnemiesViews(EnemyViews& result, int amount) = 0;
    /// The enemy nearest to the hero, then the others by their distance to that one.
    virtual EnemyViews& GetClosestEnemiesToFirstEnemyPositions(EnemyViews& result, int amount) = 0;

    /// This alone sees dead and hidden enemies too, and never repeats. An amount below 1 asks for all.
    virtual EnemyViews& GetEnemiesByGenericFilter(EnemyViews& result, const EnemyFilter& filter, int amount,
                                                  const EnemyComparer& comparer = nullptr) = 0;

    /// Gives each slot another enemy's position. When they run out the last is repeated; with none it is the origin.
    virtual void GetRandomEnemyPositions(std::span<Vec2> positions) = 0;

    /// Null when there is none.
    virtual EnemyView* GetFirstAliveAndVisibleEnemy() = 0;
    virtual EnemyView* GetRandomEnemy() = 0;
};

} // namespace brackwold
