/*
 * Checks that the campaign can be played through: areas have usable floors and boss rooms, enemies
 * and bosses appear somewhere, and the chapters of both modes have waves and rewards that the game
 * can provide. Areas and the bestiary are checked once, then the chapters mode by mode. The
 * chapter passes share a readable name built from mode and number, which opens their messages.
 * Boss rooms are built from their templates for the check and destroyed afterwards.
 */
#include "base/inject/container.h"
#include "base/log/log.h"
#include "engine/scene/scene.h"
#include "game/economy/i_processor.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {
namespace {

// Compares a level's waves with the enemy catalogue. The first wave is fetched through
// GetWaveData, while the rest of the checks read the level's lists directly.
void CheckWaves(const LevelConfig& level, const EnemyCollectionConfig& catalogue, const std::string& name) {
    if (level.GetWaveData(0).WaveType != WaveType::Normal)
        LogError("{} does not start with a normal wave", name);
    for (const LevelWaveData& wave : level.LevelWaves) {
        if (wave.WaveType == WaveType::CoinRush)
            LogError("{} has a coin rush that is not its bonus wave", name);
        // A level may have several boss waves, but they must all bring the same boss. If the first
        // brings A and a later one B, the later wave is reported even when the catalogue has both.
        // FirstBossWave is dereferenced only after this wave has proved to be a boss wave, so the
        // level has at least one.
        if (wave.WaveType == WaveType::Boss &&
            (wave.BossType != level.FirstBossWave()->BossType || !catalogue.BossesByType.ContainsKey(wave.BossType)))
            LogError("{} cannot bring the boss {}", name, wave.BossType);
    }
    for (const EnemyNormalType kind : level.AllEnemyIds()) {
        if (!catalogue.EnemiesById.ContainsKey(kind))
            LogError("{} calls for {}, which is not in the catalogue", name, kind);
    }
}

void CheckRewards(Harness& game, const ChapterData& chapter, const std::string& name) {
    const auto& items = game.Resolve<const ItemCatalog>();
    for (const ItemDto& reward : chapter.RewardsPerWave) {
        // Besides currencies, a random scroll is accepted as pay for a wave.
        const Item& item = items.GetItem(reward.Id).Item;
        if (item.ItemType != ItemType::Currencies && !item.Is(CustomItemType::RandomScroll))
            LogError("{} pays {} for each wave, which is no currency", name, item.Name());
    }
    // A reward that nothing can grant would fail on the way home from the first win.
    try {
        // Validate reports a bad reward by throwing, so the catch turns that into a logged error
        // and the remaining chapters are still checked.
        game.Resolve<IItemsProcessor>().Validate(chapter.OneTimeRewards);
    } catch (const std::exception& error) {
        LogError("{} cannot pay for its first win: {}", name, error.what());
    }
}

void CheckArea(Harness& game, const AreaData& area) {
    // Compares addresses, not contents. The lookup by type yields one entry, so if two entries of
    // the list share a type, at least one of them is not the entry found and is reported. This
    // depends on GetAreaData returning a reference into the list itself, not to a copy.
    if (&game.Resolve<const AreaConfig>().GetAreaData(area.Type) != &area)
        LogError("The area {} is listed twice", area.Type);
    const LevelBackgroundConfig& ground = area.LevelBackgroundConfig.Load(game.Resolve<Assets>());
    // Floor variants may be missing only where the area consists of a single room. Spawn
    // directions are required in either case.
    if (ground.AllowedSpawnDirections.empty() || (ground.BgVariants.empty() && !ground.OnlySingleRoom))
        LogError("{} needs a floor, and a side for enemies to come from", area.Name());
    auto& room =
        InstantiateTemplateForComponent<SingleRoomBackgroundView>(game.InnermostScope(), ground.BossRoomTemplate);
    room.SetTheme(ground.Theme);
    if (room.SpawnPoints().size() < 2)
        LogError("The boss room of {} needs two checkpoints", area.Name());
    room.DestroyNode();
}

/// The bestiary could never be completed if a kind were met nowhere. The loot goblin comes by chance, in no wave.
void CheckEveryKindAppears(Harness& game) {
    // Appearances are looked up by EnemyId, which covers both normal kinds and bosses, so the two
    // catalogue maps are walked separately and their keys wrapped to match.
    const auto& catalogue = game.Resolve<const EnemyCollectionConfig>();
    const auto& appearances = game.Resolve<const EnemyAppearanceConfig>();
    for (const auto& [kind, data] : catalogue.EnemiesById) {
        if (kind != EnemyNormalType::LootGoblin && appearances.GetAppearances(EnemyId::Normal(kind)).empty())
            LogError("The enemy {} appears in no chapter", kind);
    }
    for (const auto& [boss, data] : catalogue.BossesByType) {
        if (appearances.GetAppearances(EnemyId::Boss(boss)).empty())
            LogError("The boss {} appears in no chapter", boss);
    }
}

void CheckCampaign(Harness& game) {
    const auto& areas = game.Resolve<const AreaConfig>();
    for (const AreaData& area : areas.AreaList)
        CheckArea(game, area);
    CheckEveryKindAppears(game);
    for (const GameMode mode : {GameMode::Normal, GameMode::Hard}) {
        // Chapters count from 0 and the last one is included: a LastChapter of 10 gives 11
        // chapters in each mode, 22 in all.
        for (int number = 0; number <= areas.LastChapter(); ++number) {
            const ChapterData& chapter = game.Resolve<const ChapterConfig>().GetChapterData(number, mode);
            const std::string name = fmt::format("{} chapter {}", mode, number);
            CheckWaves(*chapter.LevelConfig, game.Resolve<const EnemyCollectionConfig>(), name);
            CheckRewards(game, chapter, name);
        }
    }
}

const Registered<ContentCheck> Campaign({"campaign", CheckCampaign});

} // namespace

} // namespace brackwold
