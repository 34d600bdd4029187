#pragma once

#include "base/inject/inject.h"
#include "game/enemies/enemy_id.h"
#include "game/meta/chapters/area_type.h"
#include "game/run/game_mode.h"

#include <map>
#include <optional>
#include <span>

namespace brackwold {

class ChapterConfig;
struct LevelConfig;
struct AreaConfig;
struct EnemyCollectionConfig;

/// Each kind once, in order of appearance.
struct EnemiesInChapter {
    std::vector<EnemyNormalType> Enemies;
    std::vector<EnemyBossType> Bosses;
};

/// Where each kind of enemy and boss can be met. It is worked out from the campaign's waves, so it cannot go stale.
class EnemyAppearanceConfig {
public:
    /// Throws for a mode without chapters.
    EnemiesInChapter GetEnemiesInChapter(int chapter, GameMode gameMode) const;
    /// In the order of the campaign. A boss's minions appear where it does.
    std::span<const AreaType> GetAppearances(EnemyId enemy) const;

    /// The bestiary's sentence that names those areas.
    std::string GetAppearanceText(EnemyId enemy) const;
    /// The description, and that sentence as a further paragraph if there is any area to name.
    std::string AppendAppearances(const std::string& description, EnemyId enemy, bool isGlobalEnemy = false) const;

private:
    using Appearances = std::map<EnemyId, std::vector<AreaType>>;

    Appearances FindAppearances() const;
    static EnemiesInChapter CastOf(const LevelConfig& level);

    const AreaConfig& _areas = Inject();
    const ChapterConfig& _chapters = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    /// Found on first use, as that generates every chapter.
    mutable std::optional<Appearances> _appearances;
};

using IEnemyAppearanceConfig = EnemyAppearanceConfig;

} // namespace brackwold
