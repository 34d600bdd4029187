#pragma once

#include "base/records/record.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/enemy_normal_type.h"
#include "game/enemies/enemy_type.h"

#include <compare>
#include <string>

namespace brackwold {

/// What an enemy is: a normal kind, a boss, or something that only a boss brings, such as a fireball.
struct EnemyId {
    brackwold::EnemyType EnemyType = brackwold::EnemyType::Normal;
    int Id = 0;
    RECORD(EnemyId, EnemyType, Id);

    static constexpr EnemyId Normal(EnemyNormalType type) { return {EnemyType::Normal, static_cast<int>(type)}; }
    static constexpr EnemyId Boss(EnemyBossType type) { return {EnemyType::Boss, static_cast<int>(type)}; }
    static constexpr EnemyId Custom() { return {EnemyType::Custom, -1}; }

    bool IsNormal() const { return EnemyType == EnemyType::Normal; }
    bool IsBoss() const { return EnemyType == EnemyType::Boss; }

    /// These throw for an identity of another type.
    EnemyNormalType GetNormalEnemyType() const;
    EnemyBossType GetBossType() const;

    std::string ToString() const;

    auto operator<=>(const EnemyId&) const = default;
};

} // namespace brackwold

template <>
struct std::hash<brackwold::EnemyId> {
    std::size_t operator()(const brackwold::EnemyId& id) const {
        return static_cast<std::size_t>(id.Id) << 2 | static_cast<std::size_t>(id.EnemyType);
    }
};
