#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

constexpr int AnswerFrames = 600;

/// Founds an open guild for the signed-in player straight through the guild model, as the founding panel asks for
/// it but without its price, and waits until the player's document names the guild.
void FoundGuild(Harness& game, CommandLine& words) {
    const std::string name = words.Take("NAME");
    IGuildModel& guilds = game.Resolve<IGuildModel>();
    Task<BackendResult<>> founding = guilds.CreateGuild(
        {name, "", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, std::nullopt, std::nullopt, {}});
    for (int frame = 0; frame < AnswerFrames && guilds.State().Value() != GuildMembershipState::Joined; ++frame)
        game.Step(1);
    if (guilds.State().Value() != GuildMembershipState::Joined)
        throw PlaytestFailure("The guild " + name + " was not founded");
    game.Step(2);
}

/// Waits a while for the guild's score in the current mission to reach an amount, and fails if it does not.
void GuildPoints(Harness& game, CommandLine& words) {
    const int least = std::stoi(words.Take("MIN"));
    const IGuildMissionModel& mission = game.Resolve<IGuildMissionModel>();
    for (int frame = 0; frame < AnswerFrames && mission.EventXp().Value() < least; ++frame)
        game.Step(1);
    if (mission.EventXp().Value() < least)
        throw PlaytestFailure("The guild has " + std::to_string(mission.EventXp().Value()) + " points in the mission");
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"found-guild", "NAME", "founds an open guild for the player, without the founding price", FoundGuild}),
    Step({"guild-points", "MIN", "fails unless the guild's score in the mission reaches MIN soon", GuildPoints}),
};

} // namespace
} // namespace brackwold
