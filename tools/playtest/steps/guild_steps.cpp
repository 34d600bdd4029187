#include "game/online/guilds/i_guild_model.h"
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

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"found-guild", "NAME", "founds an open guild for the player, without the founding price", FoundGuild}),
};

} // namespace
} // namespace brackwold
