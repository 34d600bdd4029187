/*
 * Works out which enemies and bosses a chapter contains, and in reverse which areas each of them
 * appears in. CastOf reads one level, and FindAppearances applies it to the whole campaign in both
 * modes. The result is cached on first use, and the text methods turn its areas into sentences.
 */
#include "game/meta/collection/enemy_appearance_config.h"

#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/run/game_mode_rules.h"
#include "game/ui/format/label_formatter.h"

#include <fmt/ranges.h>

namespace brackwold {

namespace {

template <typename T>
void AddOnce(std::vector<T>& list, T value) {
    // Keeps the position of the first find: A, B, A becomes A, B.
    if (std::ranges::count(list, value) == 0)
        list.push_back(value);
}

} // namespace

EnemiesInChapter EnemyAppearanceConfig::GetEnemiesInChapter(int chapter, GameMode gameMode) const {
    if (!IsCampaign(gameMode))
        throw std::out_of_range(fmt::format("gameMode {} has no chapters", gameMode));
    return CastOf(*_chapters.GetChapterData(chapter, gameMode).LevelConfig);
}

EnemiesInChapter EnemyAppearanceConfig::CastOf(const LevelConfig& level) {
    EnemiesInChapter cast{.Enemies = level.AllEnemyIds(), .Bosses = {}};
    for (const LevelWaveData& wave : level.LevelWaves) {
        // The boss type is read on boss waves only, and a boss that returns in a later wave is
        // listed once.
        if (wave.WaveType == WaveType::Boss)
            AddOnce(cast.Bosses, wave.BossType);
    }
    return cast;
}

EnemyAppearanceConfig::Appearances EnemyAppearanceConfig::FindAppearances() const {
    Appearances found;
    // Chapters count from 1, and the last one is included.
    for (int chapter = 1; chapter <= _areas.LastChapter(); ++chapter) {
        const AreaType area = _areas.GetAreaType(chapter);
        // Both modes share the chapter's area, so hard mode adds an area only for kinds that
        // normal mode lacks there.
        for (const GameMode mode : {GameMode::Normal, GameMode::Hard}) {
            // Every chapter once: kept, they would hold the whole campaign's waves for as long as the savegame.
            const EnemiesInChapter cast = CastOf(*_chapters.ReadChapterData(chapter, mode).LevelConfig);
            for (const EnemyNormalType enemy : cast.Enemies)
                AddOnce(found[EnemyId::Normal(enemy)], area);
            for (const EnemyBossType boss : cast.Bosses) {
                AddOnce(found[EnemyId::Boss(boss)], area);
                // Minions come from the catalogue, as the level's enemies and boss waves do not
                // tell which ones a boss spawns.
                for (const EnemyNormalType minion : _catalogue.Boss(boss).EnemiesSpawned)
                    AddOnce(found[EnemyId::Normal(minion)], area);
            }
        }
    }
    return found;
}

std::span<const AreaType> EnemyAppearanceConfig::GetAppearances(EnemyId enemy) const {
    if (!_appearances)
        _appearances = FindAppearances();
    // An enemy that was never found gets an empty list here. Adding it does not disturb spans
    // returned earlier, since a map leaves its other entries in place.
    return (*_appearances)[enemy];
}

std::string EnemyAppearanceConfig::GetAppearanceText(EnemyId enemy) const {
    std::vector<std::string> names;
    for (const AreaType area : GetAppearances(enemy))
        names.push_back(_areas.GetAreaData(area).NameColorized());
    if (names.empty())
        return "Enemy does not appear in any Area.";
    // A single name has nothing to go before the "and", so it skips the joining below.
    if (names.size() == 1)
        return Formatter::AppearsIn(names.front());
    // Areas A, B and C give "A, B" here, and XAndX then adds C. With two areas this is just the
    // first name.
    const std::string allButLast = fmt::to_string(fmt::join(names.begin(), names.end() - 1, ", "));
    return Formatter::AppearsIn(Formatter::XAndX(allButLast, names.back()));
}

std::string EnemyAppearanceConfig::AppendAppearances(const std::string& description, EnemyId enemy,
                                                     bool isGlobalEnemy) const {
    // Comes first, so a global enemy does not trigger the search through the campaign.
    if (isGlobalEnemy)
        return description + "\n\n" + ScriptLocalization::has_chance_to_appear_in_every_area_randomly();
    // The empty case is tested here to keep the sentence about appearing in no area out of the
    // description.
    return GetAppearances(enemy).empty() ? description : description + "\n\n" + GetAppearanceText(enemy);
}

} // namespace brackwold
