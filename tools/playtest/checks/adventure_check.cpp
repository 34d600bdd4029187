/*
 * Checks the authored adventure content against the rules that the game's map builder, tile
 * selection, shop catalogue and reward scaling depend on. CheckAdventures builds each configured
 * map once and hands it to four checks, for pictures, the way up, references and skipped rewards;
 * afterwards it checks the schedule. Faults are logged rather than thrown, so one run can list
 * many of them. The checks only read the map, so none depends on another having passed.
 */
#include "base/log/log.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/modes/adventure/adventure_schedule.h"
#include "game/modes/adventure/map/adventure_map_builder.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "playtest/core/check.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

namespace {

/// What the map builder would refuse: a level with more than one reward or one without an icon, an area without a
/// theme, a decoration the theme lacks, a special kind without pictures.
void CheckPictures(const std::string& name, const IAdventureConfig& map, const AdventureMapConfig& pictures,
                   const ItemCatalog& catalog) {
    // An exception from this constructor is not caught here but in CheckAdventures, where it ends
    // the checks of this map.
    const AdventureMapBuilder builder(map, pictures, catalog, "adventure/cage", "adventure/cage");
    for (int row = 0; row < map.RowCount(); ++row) {
        for (const AdventureTileSettings& tile : map.TileRows()[static_cast<std::size_t>(row)].Tiles) {
            if (tile.TileType == AdventureTileType::Invisible)
                continue;
            // Caught per tile, so one level that cannot be drawn does not hide faults in the tiles
            // after it.
            try {
                if (tile.ShowAreaType()) {
                    // Tiles that show their area take their look from its theme, the others from
                    // the special pictures below. A theme with four decorations accepts the
                    // indices 0 to 3; the start tile is exempt from that range.
                    const AdventureTileThemeConfig* theme = pictures.TileThemes.Find(tile.AreaType);
                    if (!theme)
                        LogError("The adventure map {} uses the area {}, which has no tile theme", name, tile.AreaType);
                    else if (tile.TileType != AdventureTileType::Start &&
                             (tile.DecorationIndex < 0 ||
                              tile.DecorationIndex >= static_cast<int>(theme->Decorations.size())))
                        LogError("The adventure map {} has a decoration in row {} that its theme lacks", name, row);
                } else if (!pictures.SpecialTileSettings.ContainsKey(tile.TileType)) {
                    LogError("The adventure map {} has {} tiles, which have no pictures", name, tile.TileType);
                }
                // Called only for the exception it throws when the rewards have no single picture;
                // the sprite itself is dropped.
                if (tile.TileType == AdventureTileType::Level)
                    builder.GetResourceSprite(tile.ChapterData.OneTimeRewards);
            } catch (const std::exception& error) {
                LogError("The adventure map {} has a level in row {} that cannot be drawn: {}", name, row,
                         error.what());
            }
        }
    }
}

/// The way up never ends: from the start and from every tile that can be entered, the next row has a tile within a
/// slot that can be entered too.
void CheckWayUp(const std::string& name, const IAdventureConfig& map) {
    // The order of these tests matters: front() is reached only once the map is known to have two
    // rows and the first row to have a tile.
    if (map.RowCount() < 2 || map.TileRows().front().Tiles.empty() ||
        map.TileRows().front().Tiles.front().TileType != AdventureTileType::Start)
        LogError("The adventure map {} does not begin with its start tile", name);
    // The last row is left out, since nothing lies above it: a map of five rows is checked from
    // row 0 to row 3.
    for (int row = 0; row + 1 < map.RowCount(); ++row) {
        const auto& tiles = map.TileRows()[static_cast<std::size_t>(row)].Tiles;
        for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
            const AdventureTileType type = tiles[static_cast<std::size_t>(index)].TileType;
            // Tiles that cannot be entered need no way on, because the player never stands on
            // them.
            if (type != AdventureTileType::Start && !IsClickable(type))
                continue;
            // Looking one row ahead is enough: if each enterable tile leads to another enterable
            // one, no choice of path can strand the player before the last row.
            const auto& next = map.TileRows()[static_cast<std::size_t>(row) + 1].Tiles;
            bool reached = false;
            for (int other = 0; other < static_cast<int>(next.size()); ++other)
                reached = reached || CanSelectTile({row, index}, {row + 1, other}, map);
            if (!reached)
                LogError("The adventure map {} has no way on from the tile ({}, {})", name, row, index);
        }
    }
    // A negative row means that no hero tile was found.
    if (map.GetHeroUnlockRow() < 0)
        LogError("The adventure map {} has no hero tile", name);
}

/// What a tile names elsewhere: a shrine's preset, with one blessing for the ad and one for gems, and a trader's
/// offer among the catalogue's trader offers.
void CheckReferences(const std::string& name, const IAdventureConfig& map, const AdventureModeConfig& config,
                     const IIapCatalogue& catalogue) {
    // Null when the catalogue has no trader offers at all, in which case each trader tile is
    // reported below.
    const auto* traderOffers = catalogue.IapsByIapType().Find(IapType::AdventureTraderOffers);
    for (int row = 0; row < map.RowCount(); ++row) {
        for (const AdventureTileSettings& tile : map.TileRows()[static_cast<std::size_t>(row)].Tiles) {
            if (tile.TileType == AdventureTileType::Shrine) {
                // Presets are looked up per tile, so a faulty preset is reported once for each
                // shrine that uses it, and one that no shrine uses is not checked.
                const AdventureShrineSettings* preset = config.FindShrinePreset(tile.ShrinePresetId);
                if (!preset)
                    LogError("The adventure map {} has a shrine in row {} with the unknown preset {}", name, row,
                             tile.ShrinePresetId);
                else if (preset->AdPayoutShrine.size() != 1 || preset->GemsPayoutShrine.size() != 1)
                    LogError("The shrine preset {} must give one blessing for an ad and one for gems", preset->Id);
            } else if (tile.TileType == AdventureTileType::Trader) {
                // The id must be among the trader offers: an offer of another kind with the same
                // id does not count.
                const bool sold = traderOffers && std::ranges::any_of(*traderOffers, [&](const auto* offer) {
                                      return offer->Id() == tile.IapIdTrader;
                                  });
                if (!sold)
                    LogError("The adventure map {} has a trader in row {} that sells the offer {}, which is no "
                             "trader offer of the catalogue",
                             name, row, tile.IapIdTrader);
            }
        }
    }
}

/// A skip pays each skipped stage's reward as currencies, random scrolls or hero shards; it knows no other kind.
void CheckSkippedRewards(const std::string& name, const IAdventureConfig& map, const ItemCatalog& catalog,
                         const IScalableRewardsCalculator& scaling) {
    for (int row = 0; row < map.RowCount(); ++row) {
        for (const AdventureTileSettings& tile : map.TileRows()[static_cast<std::size_t>(row)].Tiles) {
            if (tile.TileType != AdventureTileType::Level)
                continue;
            // The rewards are judged as the scaling returns them, not as authored, because a
            // replacement can be of another kind than the entry it stands for.
            for (const ItemDto& reward :
                 scaling.ReplaceDTOs(tile.ChapterData.OneTimeRewards, ScalableMethod::GameRewards, false)) {
                const ItemData& item = catalog.GetItem(reward.Id);
                // The type Other covers more than scrolls, so it passes only together with the
                // custom type RandomScroll.
                const bool known =
                    item.Item.ItemType == ItemType::Currencies || item.Item.ItemType == ItemType::HeroShards ||
                    (item.Item.ItemType == ItemType::Other && item.Item.CustomItemType == CustomItemType::RandomScroll);
                if (!known)
                    LogError("The adventure map {} rewards {} in row {}, which a skip past the stage cannot pay", name,
                             item.LocalizedName(), row);
            }
        }
    }
}

void CheckAdventures(Harness& game) {
    const auto& config = game.Resolve<const AdventureModeConfig>();
    const auto& catalog = game.Resolve<ItemCatalog>();
    const auto& chapters = game.Resolve<ChapterConfig>();
    for (const auto& [name, recipe] : config.Maps) {
        // Caught per map, so a map that cannot be built is logged and the next one still gets its
        // turn. An exception from one of the checks also lands here and skips the remaining checks
        // of that map.
        try {
            const IAdventureConfig map = AdventureSchedule::BuildMap(name, config, chapters);
            CheckPictures(name, map, config.MapConfig, catalog);
            CheckWayUp(name, map);
            CheckReferences(name, map, config, game.Resolve<const IIapCatalogue>());
            CheckSkippedRewards(name, map, catalog, game.Resolve<IScalableRewardsCalculator>());
        } catch (const std::exception& error) {
            LogError("The adventure map {} cannot be built: {}", name, error.what());
        }
    }
    // The maps were checked by their own names above; this finds entries that name a map outside
    // that set.
    for (const AdventureScheduleEntry& entry : config.Adventures) {
        if (!config.Maps.ContainsKey(entry.Map))
            LogError("The adventure {} plays the map {}, which does not exist", entry.Name, entry.Map);
    }
    // Ids are stored and name bundles beside other modes' ids, so they keep a prefix of their own.
    const auto& schedule = game.Resolve<IAdventureSchedule>();
    // Only the first adventure from FirstStart is looked at, and none if the schedule gives null.
    // Its id must lead back to the very same settings object, as the pointers are compared, not
    // the contents.
    const AdventureSettings* first = schedule.TryGetNextAdventure(config.FirstStart);
    if (first && (!first->Id.starts_with("adventure-") || schedule.TryGetAdventureSettings(first->Id) != first))
        LogError("The adventure id {} does not name its adventure", first->Id);
}

const Registered<ContentCheck> Check({"adventures", CheckAdventures});

} // namespace

} // namespace brackwold
