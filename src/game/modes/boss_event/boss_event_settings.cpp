/*
 * Answers questions about a downloaded schedule: which event to show, which scaling or health bar
 * applies, and whether the data is complete. Event lookups return pointers into Events, null when
 * nothing fits, so they last only while that list is unchanged. Lookups by league or bar clamp to
 * the list instead.
 */
#include "game/modes/boss_event/boss_event_settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

// Checks run from the outside in and stop at the first error; the wave count must be checked
// before front() is read.
std::string BossEventSettings::ChapterDataErrorString() const {
    if (!Chapter.LevelConfig)
        return "LevelConfig is null!";
    const std::vector<LevelWaveData>& waves = Chapter.LevelConfig->LevelWaves;
    if (waves.size() != 1)
        return "Only one wave is allowed!";
    if (waves.front().WaveType != WaveType::Boss)
        return "Only boss wave is allowed!";
    if (waves.front().BossType != Boss)
        return fmt::format("Boss type is not equal to {}!", Boss);
    return {};
}

const BossEventSettings* BossEventScheduleConfig::TryGetEventSettings(std::int64_t nowTicks) const {
    const BossEventSettings* first = nullptr;
    for (const BossEventSettings& event : Events) {
        // May pick an event that has not started yet. The strict comparison of starts keeps the
        // earlier entry on a tie.
        if (event.EndTimeTicks > nowTicks && (!first || event.StartTimeTicks < first->StartTimeTicks))
            first = &event;
    }
    return first;
}

const BossEventSettings* BossEventScheduleConfig::TryGetEventSettings(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, &BossEventSettings::Id);
    return found == Events.end() ? nullptr : &*found;
}

const brackwold::LeagueScalingSettings& BossEventScheduleConfig::GetLeagueScalingSettings(int league) const {
    if (LeagueScalingSettings.empty())
        throw std::out_of_range("The boss event's schedule has no league scaling");
    // The empty case is ruled out first, since clamp needs an upper bound no lower than 0. With
    // five entries, league 1 reads index 0 and league 7 reads index 4.
    const int last = static_cast<int>(LeagueScalingSettings.size()) - 1;
    return LeagueScalingSettings[static_cast<std::size_t>(std::clamp(league - 1, 0, last))];
}

const brackwold::HealthBarSettings& BossEventScheduleConfig::GetHealthBarSettings(int index) const {
    if (HealthBarSettings.empty())
        throw std::out_of_range("The boss event's schedule has no health bars");
    const int last = static_cast<int>(HealthBarSettings.size()) - 1;
    return HealthBarSettings[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

bool BossEventScheduleConfig::ValidateLeagues(std::string& message) const {
    const auto covers = [this](const BossEventRewardsData& rewards) {
        return static_cast<int>(rewards.RewardsPerLeague.size()) >= MaxLeagueValue;
    };
    bool valid = true;
    if (!covers(DefaultRewards)) {
        message += "Default rewards are not set correctly. ";
        valid = false;
    }
    for (const BossEventSettings& event : Events) {
        // An event's own table matters only when it overrides the default one.
        if (event.OverrideRewards && !covers(event.Rewards)) {
            message += "Override rewards are not set correctly. ";
            valid = false;
        }
    }
    // Keeps what the checks above found, which the message would otherwise lose.
    if (static_cast<int>(LeagueScalingSettings.size()) < MaxLeagueValue) {
        // Messages are appended and no check returns early, so one call reports every kind of gap.
        message += "League scaling is not set correctly. ";
        valid = false;
    }
    return valid;
}

} // namespace brackwold
