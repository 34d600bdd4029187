/*
 * Converts an identity's plain number back to the enum that its type tells it to be read as, and
 * refuses a mismatch, because the same number means different things for normal enemies and
 * bosses.
 */
#include "game/enemies/enemy_id.h"

#include <stdexcept>

namespace brackwold {

EnemyNormalType EnemyId::GetNormalEnemyType() const {
    if (!IsNormal())
        throw std::logic_error("EnemyType is not Normal");
    return static_cast<EnemyNormalType>(Id);
}

EnemyBossType EnemyId::GetBossType() const {
    if (!IsBoss())
        throw std::logic_error("EnemyType is not Boss");
    return static_cast<EnemyBossType>(Id);
}

std::string EnemyId::ToString() const {
    if (IsNormal())
        return fmt::format("Normal - {}", GetNormalEnemyType());
    return IsBoss() ? fmt::format("Boss - {}", GetBossType()) : "Custom";
}

} // namespace brackwold
