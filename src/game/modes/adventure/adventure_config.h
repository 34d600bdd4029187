#pragma once

#include "game/modes/adventure/adventure_tile_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// The time-gate numbers of one adventure.
struct AdventureGateSettings {
    /// On the time one ad removes, with the Gold pass.
    float GateAdventurePassMultiplier = 1;
    /// For a gate tile that sets none.
    float TimeInHoursToOpenGate = 8;
    float TimeInHoursAdReduceGate = 1;
    float AdCooldownInHours = 4;
    int AmountOfAdsAvailable = 2;
    int GemsCostToReduceGateOpenPerHour = 10;
    RECORD(AdventureGateSettings, GateAdventurePassMultiplier, TimeInHoursToOpenGate, TimeInHoursAdReduceGate,
           AdCooldownInHours, AmountOfAdsAvailable, GemsCostToReduceGateOpenPerHour);
};

/// One row of a map, from left to right.
struct AdventureRowSettings {
    std::vector<AdventureTileSettings> Tiles;
};

/// The map of one adventure: rows of tiles that the player climbs one row at a time, row 0 being the start.
///
/// A row is a stage row when it holds a level tile; stages are numbered by those rows, so a row that offers two level
/// tiles is one stage.
class AdventureConfig {
public:
    AdventureConfig() = default;
    AdventureConfig(std::string name, std::vector<AdventureRowSettings> rows, AdventureGateSettings gate,
                    std::vector<EnemyStatMultiplierData> chapterStatMultipliers);

    const std::string& Name() const { return _name; }
    const std::vector<AdventureRowSettings>& TileRows() const { return _tileRows; }
    const AdventureGateSettings& GateSettings() const { return _gateSettings; }
    int RowCount() const { return static_cast<int>(_tileRows.size()); }

    /// Null outside the map.
    const AdventureTileSettings* TryGetTile(AdventureTileId tile) const;
    /// Stage rows among rows 0 to `row`: all of them beyond the last row, 0 below row 0.
    int GetStageNumberForTileRow(int row) const;
    int GetStageNumberForTileRow(AdventureTileId tile) const { return GetStageNumberForTileRow(tile.Row); }
    /// The row after the stage's row: the first row not passed once the stage is won. 1 for a stage of 0 or less,
    /// the row count for a stage beyond the map.
    int GetRowForStageNumber(int stage) const;
    /// The first row with a hero tile, or -1.
    int GetHeroUnlockRow() const;
    /// The first row after `row` with a time gate, or 0.
    int GetNextGateRow(int row) const;
    /// By the player's campaign chapter, from 1; clamped to the list, which is never empty.
    EnemyStatMultiplierData GetChapterDifficulty(int chapter) const;

private:
    std::string _name;
    AdventureGateSettings _gateSettings;
    std::vector<AdventureRowSettings> _tileRows;
    std::vector<EnemyStatMultiplierData> _chapterStatMultipliers;
};

using IAdventureConfig = AdventureConfig;

} // namespace brackwold
