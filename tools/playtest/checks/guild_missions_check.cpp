/*
 * Checks that the guild mission bundle, the backend's rules and the authored schedule agree. The
 * bundle is read and parsed on the spot, while the other two are resolved from the game. Both
 * schedules first go through the same test of their leagues; then the bundle's recurrence and tier
 * points are compared with the backend's, and the authored points with the bundle's. Order
 * matters: the early returns make sure that the later steps have a rule to read and a backend
 * league for each index.
 */
#include "backend/server_config.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

// The bare file name serves the parser and the log, and the folder is put in front where the file
// is read.
constexpr const char* Bundle = "guild_missions.json";

/// A league's tiers rise, and pay more as they rise.
void CheckLeagues(const std::string& where, const GuildMissionScheduleConfig& schedule) {
    // Tiers and scaling are matched by league, so both lists need the same length. The loop below
    // walks only the tiers' list and is safe to run after a mismatch.
    if (schedule.LeagueSettings.empty() || schedule.LeagueSettings.size() != schedule.LeagueScalingSettings.size())
        LogError("{}: {} leagues of tiers and {} of scaling", where, schedule.LeagueSettings.size(),
                 schedule.LeagueScalingSettings.size());
    for (std::size_t league = 0; league < schedule.LeagueSettings.size(); ++league) {
        const auto& tiers = schedule.LeagueSettings[league].RewardsTier;
        if (tiers.empty())
            LogError("{}: league {} has no tiers", where, league + 1);
        // Starts at the second tier, as each is compared with the one before it. Points must
        // strictly rise, but tokens may stay level: points 100, 200 with tokens 5, 5 pass, while
        // points 100, 100 are reported. The log counts leagues and tiers from 1.
        for (std::size_t tier = 1; tier < tiers.size(); ++tier)
            if (tiers[tier].RequiredPoints <= tiers[tier - 1].RequiredPoints ||
                tiers[tier].TokenReward < tiers[tier - 1].TokenReward)
                LogError("{}: league {} tier {} does not rise", where, league + 1, tier + 1);
    }
}

/// The bundle that the guildMission entry names and the backend's rule must tell the same missions and the same
/// tiers: the backend settles what the game shows. The authored schedule, which runs read, has the bundle's leagues.
void CheckGuildMissions(Harness& game) {
    const Assets& assets = game.Resolve<Assets>();
    const GuildMissionScheduleConfig& authored = game.Resolve<const GuildMissionScheduleConfig>();
    GuildMissionScheduleConfig bundle;
    try {
        // Lives until the end of the try block, so it is there for the whole of the parse.
        const Assets::Loading checksReferences(game.Resolve<Assets>());
        bundle = ParseRecord<GuildMissionScheduleConfig>(assets.Read(std::string("bundles/") + Bundle),
                                                         JsonFormat::Tuning(), Bundle);
    } catch (const std::exception& error) {
        // Without a parsed bundle there is nothing to compare, so the check ends here.
        return LogError("bundles/{}: {}", Bundle, error.what());
    }
    CheckLeagues("online/guild_mission_schedule", authored);
    CheckLeagues(std::string("bundles/") + Bundle, bundle);
    if (!authored.Events.empty() || authored.Recurrence)
        LogError("online/guild_mission_schedule lists missions: they come only from the operators' bundle");
    // Must stay ahead of the dereference of Recurrence below, which has no value when the bundle
    // lacks the rule.
    if (!bundle.Recurrence || bundle.Themes.empty())
        return LogError("bundles/{}: no endless rule with themes", Bundle);
    const GuildMissionRules& rules = game.Resolve<const ServerConfig>().Guilds.Missions;
    const RecurringSchedule& rule = *bundle.Recurrence;
    // All four fields have to match, because together they settle when a mission runs and which id
    // it has.
    if (rule.Origin != rules.Origin || rule.PeriodHours != rules.PeriodHours || rule.GapHours != rules.GapHours ||
        rule.FirstId != rules.FirstId)
        LogError("bundles/{}: its Recurrence is not the backend's Guilds.Missions rule", Bundle);
    // Returning here keeps the index into LeagueTierPoints within range in the loop below.
    if (bundle.LeagueSettings.size() != rules.LeagueTierPoints.size())
        return LogError("bundles/{}: {} leagues, the backend's Guilds.Missions {}", Bundle,
                        bundle.LeagueSettings.size(), rules.LeagueTierPoints.size());
    for (std::size_t league = 0; league < bundle.LeagueSettings.size(); ++league) {
        std::vector<int> points;
        for (const auto& tier : bundle.LeagueSettings[league].RewardsTier)
            points.push_back(tier.RequiredPoints);
        // The vectors are compared whole, so a missing tier, an extra one or another order counts
        // as a difference.
        if (points != rules.LeagueTierPoints[league])
            LogError("bundles/{}: league {}'s tiers are not the backend's", Bundle, league + 1);
        // Stays empty when the authored schedule has fewer leagues than the bundle. An empty list
        // differs from the bundle's points, so the missing league is reported without an access
        // past the end.
        std::vector<int> authoredPoints;
        if (league < authored.LeagueSettings.size())
            for (const auto& tier : authored.LeagueSettings[league].RewardsTier)
                authoredPoints.push_back(tier.RequiredPoints);
        if (authoredPoints != points)
            LogError("online/guild_mission_schedule: league {}'s tiers are not the bundle's", league + 1);
    }
}

const Registered<ContentCheck> Check({"guild missions", CheckGuildMissions});

} // namespace

} // namespace brackwold
