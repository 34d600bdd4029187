/*
 * Answers lookups over the configured arenas and forge offers, and checks the configuration for
 * contradictions. The arena lookups return pointers into the config's own list, which stay valid
 * only while that list is unchanged. Validate rejects repeated arena ids and two offers on one
 * day, where a lookup would simply return the first.
 */
#include "game/modes/arena/arena_events_config.h"

#include "base/time/time_span.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace brackwold {

// Stages count from 1: stage 1 is row 0, while 0 or StageCount() + 1 gives null.
const ArenaRowSettings* ArenaEventSettings::GetDataForStage(int stage) const {
    if (stage < 1 || stage > StageCount())
        return nullptr;
    return &BalanceConfig.ArenaRows[static_cast<std::size_t>(stage - 1)];
}

const ArenaEventSettings* ArenaEventsConfig::TryGetArenaSettings(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, &ArenaEventSettings::Id);
    return found == Events.end() ? nullptr : &*found;
}

// Picks the earliest start among arenas not yet ended, so with none running it gives the next one.
// For arenas from 5 to 12 and from 10 to 20, time 11 gives the first and time 12 the second.
const ArenaEventSettings* ArenaEventsConfig::TryGetArenaSettings(std::int64_t nowTicks) const {
    const ArenaEventSettings* best = nullptr;
    for (const ArenaEventSettings& event : Events) {
        // Strictly earlier only, so that of equal starts the first listed stays.
        if (event.EndTimeTicks > nowTicks && (!best || event.StartTimeTicks < best->StartTimeTicks))
            best = &event;
    }
    return best;
}

std::vector<const ArenaEventSettings*> ArenaEventsConfig::GetPastArenas(std::int64_t nowTicks) const {
    std::vector<const ArenaEventSettings*> past;
    for (const ArenaEventSettings& event : Events) {
        // Looks at the start alone, so an arena still running is included.
        if (event.StartTimeTicks < nowTicks)
            past.push_back(&event);
    }
    std::ranges::stable_sort(past, {}, &ArenaEventSettings::StartTimeTicks);
    return past;
}

EnemyStatMultiplierData ArenaEventsConfig::GetChapterDifficulty(int chapter) const {
    // Needed before the clamp, whose upper bound would be -1 for an empty list.
    if (ChapterStatMultipliers.empty())
        return {};
    const int last = static_cast<int>(ChapterStatMultipliers.size()) - 1;
    // With 3 entries, chapter 0 uses the first, chapter 2 the second and chapter 9 the last.
    return ChapterStatMultipliers[static_cast<std::size_t>(std::clamp(chapter - 1, 0, last))];
}

std::optional<ForgeOfferData> ArenaEventsConfig::TryGetOfferData(DateOnly day) const {
    for (const ForgeOfferData& offer : Offers) {
        // Whole division drops the time of day, so an offer dated at noon matches its entire day.
        if (offer.OfferDate / TimeSpan::TicksPerDay == day.DayNumber())
            return offer;
    }
    return std::nullopt;
}

// Returns the first problem found as a phrase without a subject, or an empty string when there is
// none.
std::string ArenaEventsConfig::Validate() const {
    if (ChapterStatMultipliers.empty())
        return "needs at least one chapter multiplier";
    if (ScalingSettings.Duration <= 0)
        return "needs a positive scaling duration";
    if (RequiredEnemyKillCount < 1)
        return "needs a kill goal of at least 1";
    std::set<std::string> ids;
    for (const ArenaEventSettings& event : Events) {
        if (!ids.insert(event.Id).second)
            return fmt::format("lists the arena {} twice", event.Id);
        if (event.EndTimeTicks < event.StartTimeTicks)
            return fmt::format("ends the arena {} before it starts", event.Id);
        for (int stage = 1; stage <= event.StageCount(); ++stage) {
            // The pointer is not null here, as the loop stays within 1 to StageCount().
            const ChapterData& chapter = event.GetDataForStage(stage)->ChapterData;
            if (!chapter.LevelConfig || chapter.TotalDuration() <= 0)
                return fmt::format("gives stage {} of the arena {} no time to survive", stage, event.Id);
        }
    }
    std::set<std::int64_t> days;
    for (const ForgeOfferData& offer : Offers) {
        if (!days.insert(offer.OfferDate / TimeSpan::TicksPerDay).second)
            return "has two forge offers on one day";
    }
    return {};
}

} // namespace brackwold
