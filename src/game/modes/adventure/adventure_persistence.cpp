/*
 * Moves an adventure run forward in the saved record: clears it, records the tile passed in each
 * row and keeps gate, purchases and loot in step. UpdateProgress is the hub: it extends the
 * progress list, then empties what belonged to the row left behind and resets the gate. Watched
 * fields are set through reactive wrappers and the rest directly, so the order of assignments
 * decides what a subscriber finds when it is told of a change.
 */
#include "game/modes/adventure/adventure_persistence.h"

#include "game/app/platform/preferences_manager.h"
#include "game/modes/adventure/adventure_balance_override_model.h"
#include "game/modes/adventure/adventure_settings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brackwold {

// Start time and tile are stored before the flag, because AdventureGateUnlockModel reacts to the
// flag by working out the gate's end from both.
void AdventureGatePersistence::SetGateTimerStart(DateTimeOffset time, AdventureTileId tile) {
    _savegame.UnlockStartTime = time;
    _savegame.TileId = tile;
    _unlockingActive.Set(true);
}

void AdventureGatePersistence::ResetGateTimer() {
    _unlockingActive.Set(false);
    _adsWatched.Set(0);
    _totalAdsWatched.Set(0);
    // Copies a blank record into the same object, so the references held by the wrappers stay
    // valid. This also blanks the tile, the times and IsUnlocked, which have no wrapper.
    _savegame = AdventureGateSavegame::Create();
}

void AdventureGatePersistence::AddAdWatched(DateTimeOffset time) {
    // Counts 0 and 2 stamp the time and count 1 keeps the earlier stamp, so a pair's cooldown runs
    // from its first ad. The stamp precedes the counts because their subscribers read it.
    if (_adsWatched.Value() % 2 == 0)
        _savegame.AdWatchedCooldownStartTime = time;
    _adsWatched.Set(_adsWatched.Value() + 1);
    _totalAdsWatched.Set(_totalAdsWatched.Value() + 1);
}

void AdventurePersistence::ClearProgress() {
    _progress.Clear();
    // Row 0 counts as passed with the start tile, so the next row that UpdateProgress takes
    // without skipping is 1.
    _progress.Add(0);
    _savegame.Stage = 0;
    _savegame.CollectedLoot.Clear();
    _savegame.HasSeenAdventureInfo = false;
    _purchasedInRow.Clear();
    _gate.ResetGateTimer();
    _ticketsBoughtWithGems.Set(0);
    _passState.Set(AdventurePassType::None);
    _boughtModifiers.Clear();
    _savegame.SkipPaidRows = 0;
    _completed.Set(false);
    _savegame.IsHeroSaved = false;
    _savegame.StartedDate = DateTimeOffset::MinValue();
    // A replaced map belongs to the adventure that ends here.
    _preferences.SetString(AdventureBalanceOverrideModel::CacheKey, "");
}

void AdventurePersistence::UpdateProgress(AdventureTileId tile, int stage, const std::string& adventureId,
                                          bool skipping) {
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(adventureId);
    // With two entries stored, rows 0 and 1 are passed: row 1 throws here, row 2 is appended and
    // row 3 needs skipping.
    if (tile.Row < _progress.Count())
        throw std::logic_error("Progress is already set for this row");
    if (tile.Row > _progress.Count() && !skipping)
        throw std::logic_error("Missing progress for previous rows");
    if (tile.Row == _progress.Count()) {
        _showMapTransition = true;
        _progress.Add(tile.TileIndex);
    } else {
        if (settings) {
            const auto& rows = settings->AdventureConfig().TileRows();
            for (int row = _progress.Count(); row < tile.Row && row < static_cast<int>(rows.size()); ++row)
                _progress.Add(SkippedTileIndex(rows[static_cast<std::size_t>(row)]));
        }
        _showMapTransition = true;
    }
    // In a map of 10 rows this is row 8, with only row 9 still ahead.
    if (settings && settings->AdventureConfig().RowCount() == tile.Row + 2)
        _completed.Set(true);
    _savegame.Stage = stage;
    _purchasedInRow.Clear();
    _gate.ResetGateTimer();
}

int AdventurePersistence::SkippedTileIndex(const AdventureRowSettings& row) {
    const auto is = [&row](auto predicate) {
        const auto found = std::ranges::find_if(row.Tiles, predicate);
        return found == row.Tiles.end() ? -1 : static_cast<int>(found - row.Tiles.begin());
    };
    const int level = is([](const AdventureTileSettings& tile) { return tile.TileType == AdventureTileType::Level; });
    if (level >= 0)
        return level;
    // A row of Empty, Chest, Level gives 2 above; Empty, Chest gives 1 here. When neither search
    // matches, the -1 becomes 0.
    return std::max(0, is([](const AdventureTileSettings& tile) {
                        return tile.TileType != AdventureTileType::Invisible &&
                               tile.TileType != AdventureTileType::Empty;
                    }));
}

void AdventurePersistence::AddCollectedLoot(const ItemDto& item) {
    // A total is shown and posted as a 32-bit amount elsewhere, so it stops at that range rather than wrapping.
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    std::int64_t& total = _savegame.CollectedLoot[item.Id];
    // The sum is clamped before it is stored: 2,147,483,600 plus 100 becomes 2,147,483,647.
    total = std::clamp(total + item.Amount, Min, Max);
}

void AdventurePersistence::AddItemPurchasedInCurrentRow(AdventureMonetizationType type) {
    if (_purchasedInRow.Contains(static_cast<int>(type)))
        throw std::logic_error("Item already purchased in current row");
    _purchasedInRow.Add(static_cast<int>(type));
}

// The last entry is the tile and its position the row: progress of 0, 2, 1 gives row 2, tile 1.
AdventureTileId AdventurePersistence::GetCurrentTileId() const {
    if (_progress.Count() == 0)
        return {0, 0};
    return {_progress.Count() - 1, _progress.Items().back()};
}

void AdventurePersistence::SetAdventureInfoSeen(DateTimeOffset date) {
    _savegame.HasSeenAdventureInfo = true;
    _savegame.StartedDate = date;
}

} // namespace brackwold
