/*
 * Answers questions about an adventure's map, which is a list of rows of tiles: which tile lies
 * where, how rows relate to stages, and how hard a chapter is. The queries scan the rows from the
 * start and change nothing. Rows and tiles count from 0, stages and chapters from 1.
 */
#include "game/modes/adventure/adventure_config.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

namespace {

// One Level tile is enough, and several in a row still make a single stage.
bool IsStageRow(const AdventureRowSettings& row) {
    return std::ranges::any_of(
        row.Tiles, [](const AdventureTileSettings& tile) { return tile.TileType == AdventureTileType::Level; });
}

bool HoldsKind(const AdventureRowSettings& row, AdventureTileType type) {
    return std::ranges::any_of(row.Tiles, [type](const AdventureTileSettings& tile) { return tile.TileType == type; });
}

} // namespace

bool IsClickable(AdventureTileType tileType) {
    switch (tileType) {
    case AdventureTileType::Level:
    case AdventureTileType::TimeGate:
    case AdventureTileType::Shrine:
    case AdventureTileType::Trader:
    case AdventureTileType::HeroUnlock:
    case AdventureTileType::Chest: return true;
    case AdventureTileType::Start:
    case AdventureTileType::Invisible:
    case AdventureTileType::Empty: return false;
    }
    // Reached only by a number that is no named tile type, such as one cast from bad data.
    throw std::out_of_range(fmt::format("tileType: no tile type has the value {}", static_cast<int>(tileType)));
}

std::string AdventureTileId::ToString() const {
    return fmt::format("({0}, {1})", Row, TileIndex);
}

AdventureConfig::AdventureConfig(std::string name, std::vector<AdventureRowSettings> rows, AdventureGateSettings gate,
                                 std::vector<EnemyStatMultiplierData> chapterStatMultipliers)
    : _name(std::move(name)),
      _gateSettings(gate),
      _tileRows(std::move(rows)),
      _chapterStatMultipliers(std::move(chapterStatMultipliers)) {}

// Gives null for a row or tile outside the map. The pointer leads into this config's own rows, so
// it must not outlive the config.
const AdventureTileSettings* AdventureConfig::TryGetTile(AdventureTileId tile) const {
    if (tile.Row < 0 || tile.Row >= RowCount())
        return nullptr;
    const auto& tiles = _tileRows[static_cast<std::size_t>(tile.Row)].Tiles;
    if (tile.TileIndex < 0 || tile.TileIndex >= static_cast<int>(tiles.size()))
        return nullptr;
    return &tiles[static_cast<std::size_t>(tile.TileIndex)];
}

// Counts the stage rows up to and including the given one. For the rows Start, Level, Empty,
// Level, row 3 gives 2 and row 0 gives 0. A row past the end counts the whole map, and a negative
// one gives 0.
int AdventureConfig::GetStageNumberForTileRow(int row) const {
    const int last = std::min(row, RowCount() - 1);
    int stages = 0;
    for (int index = 0; index <= last; ++index)
        stages += IsStageRow(_tileRows[static_cast<std::size_t>(index)]) ? 1 : 0;
    return stages;
}

// Returns how many rows it takes to reach the stage, which is one more than that row's index: in a
// map of Start, Level, Empty, Level, stage 2 gives 4. A stage beyond the last gives the number of
// rows.
int AdventureConfig::GetRowForStageNumber(int stage) const {
    int rows = 0;
    int stages = 0;
    for (const AdventureRowSettings& row : _tileRows) {
        ++rows;
        stages += IsStageRow(row) ? 1 : 0;
        if (stages >= stage)
            return rows;
    }
    return rows;
}

int AdventureConfig::GetHeroUnlockRow() const {
    for (int row = 0; row < RowCount(); ++row) {
        if (HoldsKind(_tileRows[static_cast<std::size_t>(row)], AdventureTileType::HeroUnlock))
            return row;
    }
    return -1;
}

// Looks strictly after the given row. When no gate follows it returns 0, not -1; from row 0 onward
// a found gate is at least 1, so the two cannot be confused.
int AdventureConfig::GetNextGateRow(int row) const {
    for (int next = std::max(row + 1, 0); next < RowCount(); ++next) {
        if (HoldsKind(_tileRows[static_cast<std::size_t>(next)], AdventureTileType::TimeGate))
            return next;
    }
    return 0;
}

EnemyStatMultiplierData AdventureConfig::GetChapterDifficulty(int chapter) const {
    // The clamp below needs at least one entry, as its upper bound would otherwise be -1.
    if (_chapterStatMultipliers.empty())
        throw std::logic_error(fmt::format("The adventure map {} has no chapter multipliers", _name));
    const int last = static_cast<int>(_chapterStatMultipliers.size()) - 1;
    // Chapters outside the list take the nearest end: with three multipliers, chapter 0 gets the
    // first, chapter 2 the second and chapter 7 the third.
    return _chapterStatMultipliers[static_cast<std::size_t>(std::clamp(chapter - 1, 0, last))];
}

} // namespace brackwold
