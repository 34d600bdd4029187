/*
 * Adds up the length of a chapter's waves and looks up what each wave pays, where the two lookups
 * differ only in their fallback for an item that is not listed.
 */
#include "game/meta/chapters/chapter_data.h"

#include <algorithm>

namespace brackwold {
namespace {

std::int64_t AmountOr(const ItemList& items, int itemId, std::int64_t fallback) {
    const auto found = std::ranges::find(items, itemId, &ItemDto::Id);
    // The first entry with the id wins, and a listed amount of 0 is returned as 0, not as the
    // fallback.
    return found == items.end() ? fallback : found->Amount;
}

} // namespace

float ChapterData::TotalDuration() const {
    float seconds = 0;
    for (const LevelWaveData& wave : LevelConfig->LevelWaves)
        seconds += wave.SurviveDuration;
    return seconds;
}

std::int64_t ChapterData::GetMultiplierItemId(int itemId) const {
    return AmountOr(RewardsPerWave, itemId, 1);
}

std::int64_t ChapterData::GetDirectAmountId(int itemId) const {
    return AmountOr(RewardsPerWave, itemId, 0);
}

} // namespace brackwold
