/*
 * Turns a rotation of adventures and text recipes of maps into numbered adventures with fixed
 * start and end times. Callers come in by id or by time; both ways lead to a number, from which
 * Make builds the adventure on first use and keeps it. Make takes its map from Map, which builds
 * each named map once through BuildMap. An override swaps the config pointer of one adventure and
 * leaves the kept map as it was.
 */
#include "game/modes/adventure/adventure_schedule.h"

#include "base/text/strings.h"
#include "game/meta/chapters/chapter_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Find strips this prefix and Make writes it. Ids are stored in savegames, so a changed prefix
// would leave the saved ones unresolved.
constexpr std::string_view IdPrefix = "adventure-";

// Splits on any run of whitespace, so extra spaces used to align a recipe add no tiles, and a
// blank row gives no words.
std::vector<std::string> Words(const std::string& row) {
    std::istringstream stream(row);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The last span in list order that starts at or before the row wins, so spans must be listed by
// rising FromRow. With spans from rows 0 and 5, row 4 takes the first and row 5 the second. A row
// before them all takes the first; the list must not be empty.
AreaType AreaOfRow(const AdventureMapRecipe& recipe, int row) {
    AreaType area = recipe.Areas.front().AreaType;
    for (const AdventureAreaSpan& span : recipe.Areas) {
        if (span.FromRow <= row)
            area = span.AreaType;
    }
    return area;
}

} // namespace

IAdventureConfig AdventureSchedule::BuildMap(const std::string& name, const AdventureModeConfig& mode,
                                             const ChapterConfig& chapters) {
    return BuildMap(name, mode.Maps.GetValue(name), mode, chapters);
}

// The adventure is made if it was not yet, so a map can be set before anyone asks for it. An id
// the schedule does not make changes nothing.
void AdventureSchedule::OverrideAdventureConfig(const std::string& adventureId,
                                                std::shared_ptr<const IAdventureConfig> config) {
    AdventureSettings* settings = Find(adventureId);
    if (!settings)
        return;
    // The settings hold a bare pointer, so this entry keeps the replacement map alive. Replacing
    // or erasing it may free the earlier one, and references to that must not be used afterwards.
    if (config)
        _overrides[adventureId] = config;
    else
        _overrides.erase(adventureId);
    settings->Config = config ? config.get() : &Map(settings->Entry->Map);
}

IAdventureConfig AdventureSchedule::BuildMap(const std::string& name, const AdventureMapRecipe& recipe,
                                             const AdventureModeConfig& mode, const ChapterConfig& chapters) {
    // Checked before any row is read, since AreaOfRow takes the first area without looking.
    if (recipe.Areas.empty() || recipe.Rows.empty() || recipe.ChapterStatMultipliers.empty())
        throw std::invalid_argument(fmt::format("The adventure map {} lacks areas, rows or chapter multipliers", name));
    std::vector<AdventureRowSettings> rows;
    int stage = 0;
    for (int rowIndex = 0; const std::string& line : recipe.Rows) {
        AdventureRowSettings row;
        const std::vector<std::string> words = Words(line);
        const bool isStageRow = std::ranges::any_of(words, [&](const std::string& word) {
            // A kit of the recipe hides the mode's kit of the same name. Unknown words are passed
            // over here and throw in the tile loop below.
            const AdventureTileKit* kit = recipe.Kits.Find(word) ? recipe.Kits.Find(word) : mode.Kits.Find(word);
            return kit && kit->TileType == AdventureTileType::Level;
        });
        // Counts rows with a level tile, however many they hold, before their tiles are built.
        // Rows of Start, Level, Chest, Level give stages 0, 1, 1, 2.
        stage += isStageRow ? 1 : 0;
        for (int index = 0; const std::string& word : words) {
            const AdventureTileKit* kit = recipe.Kits.Find(word) ? recipe.Kits.Find(word) : mode.Kits.Find(word);
            if (!kit)
                throw std::invalid_argument(
                    fmt::format("The adventure map {} names the unknown tile {} in row {}", name, word, rowIndex));
            AdventureTileSettings tile;
            tile.TileType = kit->TileType;
            tile.AreaType = kit->AreaType.value_or(AreaOfRow(recipe, rowIndex));
            // A negative index spreads the decorations by position: row 3, tile 1 with 4
            // decorations gives 7 % 4 = 3. The lower bound of 1 avoids a remainder by zero.
            tile.DecorationIndex = kit->DecorationIndex >= 0 ? kit->DecorationIndex
                                                             : (rowIndex * 2 + index) % std::max(recipe.Decorations, 1);
            tile.IsHard = kit->IsHard;
            tile.ModifiersPresetId = kit->ModifiersPresetId;
            tile.ChestPayout = kit->ChestPayout;
            tile.HoursDurationGate = kit->HoursDurationGate;
            tile.GemsTotalSkipCostGate = kit->GemsTotalSkipCostGate;
            tile.ShrinePresetId = kit->ShrinePresetId;
            tile.AdPayoutTrader = kit->AdPayoutTrader;
            tile.GemsCostTrader = kit->GemsCostTrader;
            tile.GemsPayoutTrader = kit->GemsPayoutTrader;
            tile.GemsTraderDiscount = kit->GemsTraderDiscount;
            tile.IapIdTrader = kit->IapIdTrader;
            tile.IapTraderDiscount = kit->IapTraderDiscount;
            tile.IapPayoutTrader = kit->IapPayoutTrader;
            if (tile.TileType == AdventureTileType::Level) {
                // Stage 1 plays FirstChapter itself. With FirstChapter 5 and 1.5 chapters per
                // stage, stage 2 gives 5 + 2 = 7, as lround takes halves away from zero.
                const int chapter =
                    recipe.FirstChapter +
                    static_cast<int>(std::lround(static_cast<float>(stage - 1) * recipe.ChaptersPerStage));
                tile.ChapterData = chapters.GetChapterData(chapter, kit->IsHard ? GameMode::Hard : GameMode::Normal);
                // The tile has its own copy of the chapter, so the campaign's rewards stay intact
                // while this one keeps just the kit's reward, if it has one.
                tile.ChapterData.OneTimeRewards.clear();
                if (kit->Reward)
                    tile.ChapterData.OneTimeRewards.push_back(*kit->Reward);
            }
            row.Tiles.push_back(std::move(tile));
            ++index;
        }
        rows.push_back(std::move(row));
        ++rowIndex;
    }
    return {name, std::move(rows), recipe.GateSettings, recipe.ChapterStatMultipliers};
}

const AdventureSettings* AdventureSchedule::TryGetAdventureSettings(const std::string& adventureId) const {
    return Find(adventureId);
}

// For "adventure-12-name" the parse stops at the second dash and gives 12. The whole id is then
// compared, so a wrong name or a leading zero as in "012" yields null. Numbers below 1 or too
// large for an int are refused before Make uses them as an index.
AdventureSettings* AdventureSchedule::Find(const std::string& adventureId) const {
    if (!adventureId.starts_with(IdPrefix) || _config.Adventures.empty())
        return nullptr;
    const std::string_view rest = std::string_view(adventureId).substr(IdPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || number < 1)
        return nullptr;
    AdventureSettings& settings = Make(number);
    return settings.Id == adventureId ? &settings : nullptr;
}

const AdventureSettings* AdventureSchedule::TryGetNextAdventure(DateTimeOffset now) const {
    if (_config.Adventures.empty())
        return nullptr;
    // Make uses the same length with the same minimum of one day; the two must agree or the number
    // found here would not match its times.
    const std::int64_t length = TimeSpan::TicksPerDay * std::max(_config.DaysEach, 1);
    // With 7 days each, exactly 14 days in gives 14 / 7 + 1 = 3, and a moment earlier gives 2.
    // Before the first start the answer is adventure 1.
    const std::int64_t since = now.UtcTicks() - _config.FirstStart.UtcTicks();
    // The first whose end lies after now: an end exactly at now has passed.
    const std::int64_t number = since < 0 ? 1 : since / length + 1;
    return &Make(static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max())));
}

// Needs a number from 1 and a rotation that is not empty, which both callers check. With 3 entries
// of 7 days, number 4 reuses entry 0, starts on day 21 and ends on day 28, where number 5 starts.
AdventureSettings& AdventureSchedule::Make(int number) const {
    std::unique_ptr<AdventureSettings>& made = _adventures[number];
    if (!made) {
        const AdventureScheduleEntry& entry =
            _config.Adventures[static_cast<std::size_t>(number - 1) % _config.Adventures.size()];
        const std::int64_t length = TimeSpan::TicksPerDay * std::max(_config.DaysEach, 1);
        const std::int64_t start = _config.FirstStart.UtcTicks() + static_cast<std::int64_t>(number - 1) * length;
        made = std::make_unique<AdventureSettings>(AdventureSettings{
            fmt::format("{}{}-{}", IdPrefix, number, entry.Name), start, start + length, &entry, &Map(entry.Map)});
    }
    return *made;
}

// Adventures that name the same map share one object. If BuildMap throws, the slot stays null and
// the next call tries again.
const IAdventureConfig& AdventureSchedule::Map(const std::string& name) const {
    std::unique_ptr<IAdventureConfig>& map = _maps[name];
    if (!map)
        map = std::make_unique<IAdventureConfig>(BuildMap(name, _config, _chapters));
    return *map;
}

} // namespace brackwold
