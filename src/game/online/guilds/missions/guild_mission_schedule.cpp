/*
 * Looks up guild missions by id or by time, and league or tier settings by league number or
 * points. Missions come from two sources: the authored Events list, and a recurrence whose
 * missions are built on demand from an id prefix and a number. The lookup by time takes the
 * earliest start among the missions that have not ended, and passes a recurring one to the lookup
 * by id, so both build it the same way.
 */
#include "game/online/guilds/guild_mission_settings.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

// Leagues count from 1 and the list from 0, so league 2 reads index 1. A league outside the list
// takes the nearest end: with three entries, league 0 reads index 0 and league 7 reads index 2. An
// empty list throws first, as clamp would otherwise get an upper bound of -1 below its lower one.
// The result refers into the list and must not outlive it.
template <class T>
const T& Clamped(const std::vector<T>& list, int league, const char* what) {
    if (list.empty())
        throw std::logic_error(std::string("The guild mission schedule has no ") + what);
    return list[static_cast<std::size_t>(std::clamp(league - 1, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

int GuildMissionLeagueSettings::TierIndexForPoints(int points) const {
    if (RewardsTier.empty())
        throw std::logic_error("A guild mission league without reward tiers");
    // Starting at 0 gives the first tier even to points below its requirement. The last tier whose
    // requirement is met wins: with 0, 100 and 300 required, 250 points give index 1.
    int reached = 0;
    for (int index = 0; index < static_cast<int>(RewardsTier.size()); ++index)
        if (RewardsTier[static_cast<std::size_t>(index)].RequiredPoints <= points)
            reached = index;
    return reached;
}

const GuildMissionLeagueTierSettings& GuildMissionLeagueSettings::GetTierSettingsForPoints(int points) const {
    return RewardsTier[static_cast<std::size_t>(TierIndexForPoints(points))];
}

bool GuildMissionLeagueSettings::IsLastTierReached(int points) const {
    return !RewardsTier.empty() && points >= RewardsTier.back().RequiredPoints;
}

std::optional<GuildMissionSettings> GuildMissionScheduleConfig::TryGetEventSettings(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, &GuildMissionSettings::Id);
    if (found != Events.end())
        return *found;
    if (!Recurrence || Themes.empty() || !id.starts_with(RecurringIdPrefix))
        return std::nullopt;
    const std::string number = id.substr(std::string_view(RecurringIdPrefix).size());
    // Nine digits at most keep std::stoi within an int, where a longer number could make it throw.
    // The digit check also turns away signs and spaces, which std::stoi would accept.
    if (number.empty() || number.size() > 9 ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::optional<RecurringEvent> event = RecurringEventById(*Recurrence, std::stoi(number));
    if (!event)
        return std::nullopt;
    // Themes take turns by period: with three themes, period 4 takes index 1. The check for empty
    // Themes above keeps the modulo from dividing by zero.
    const GuildMissionTheme& theme = Themes[static_cast<std::size_t>(event->Period) % Themes.size()];
    return GuildMissionSettings{.Id = id,
                                .StartTimeTicks = event->Start.UtcTicks(),
                                .EndTimeTicks = event->End.UtcTicks(),
                                .AreaType = theme.AreaType,
                                .Modifiers = theme.Modifiers};
}

std::optional<GuildMissionSettings> GuildMissionScheduleConfig::TryGetEventSettings(DateTimeOffset now) const {
    std::optional<GuildMissionSettings> best;
    // A mission counts as over from the very tick of its end. Of two with the same start, the one
    // listed first stays.
    for (const GuildMissionSettings& event : Events)
        if (now.UtcTicks() < event.EndTimeTicks && (!best || event.StartTimeTicks < best->StartTimeTicks))
            best = event;
    if (Recurrence && !Themes.empty()) {
        const RecurringEvent next = NextRecurringEvent(*Recurrence, now);
        // On an equal start the authored mission is kept over the recurring one.
        if (!best || next.Start.UtcTicks() < best->StartTimeTicks)
            best = TryGetEventSettings(RecurringIdPrefix + std::to_string(next.Id));
    }
    return best;
}

const GuildMissionLeagueSettings& LeagueSettingsOf(const std::vector<GuildMissionLeagueSettings>& leagues, int league) {
    return Clamped(leagues, league, "league settings");
}

const GuildMissionLeagueScalingSettings& GuildMissionScheduleConfig::GetLeagueScalingSettings(int league) const {
    return Clamped(LeagueScalingSettings, league, "league scaling settings");
}

} // namespace brackwold
