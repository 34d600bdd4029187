#include "backend/social/social_documents.h"
#include "base/json/json.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/cloud/cloud_sdk_service.h"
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

/// Puts guilds of other players into the game's own service: `other-guilds COUNT MEMBERS STATUS` founds "Guild 1" to
/// "Guild N" (ids "guild-1"...), each of MEMBERS players ("member-G-M") led by the first, who may be joined as STATUS
/// says (open, approval or invite). Their members' chapters fall down the list, and the last is long away.
void OtherGuilds(Harness& game, CommandLine& words) {
    using namespace SocialDocuments;
    const int count = static_cast<int>(words.TakeNumber<int>("COUNT"));
    const int members = std::clamp(static_cast<int>(words.TakeNumber<int>("MEMBERS")), 1, IGuildModel::MaxMembers);
    const std::string statusWord = words.Take("STATUS");
    const int status = statusWord == "invite" ? 2 : statusWord == "approval" ? 1 : 0;
    const std::int64_t now = game.Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds();
    const std::string environment = game.Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
    constexpr std::int64_t Hour = 3600000;
    game.Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        for (int g = 1; g <= count; ++g) {
            const std::string guildId = fmt::format("guild-{}", g);
            const std::string name = fmt::format("Guild {}", g);
            Json roster = Json::object();
            std::int64_t progression = 0;
            for (int m = 1; m <= members; ++m) {
                const std::string id = fmt::format("member-{}-{}", g, m);
                const int chapter = std::max(1, 30 - m);
                const int hard = std::max(0, 8 - m);
                progression += chapter + hard;
                const std::int64_t lastOnline = now - (m == members ? 240 : m) * Hour;
                const Json battlePass = {{"battlePassType", m % 4 == 1 ? 1 : 0},
                                         {"currentPassStarted", 0},
                                         {"currentPassShouldEnd", m % 4 == 1 ? now + 24 * Hour : 0}};
                roster[id] = {{"name", fmt::format("Member {}", m)},
                              {"joinDate", now - 100 * Hour},
                              {"lastOnline", lastOnline},
                              {"highestUnlockedChapter", chapter},
                              {"highestUnlockedChapterHard", hard},
                              {"picture", std::to_string(1 + m % 5)},
                              {"role", m == 1   ? 3
                                       : m == 2 ? 2
                                       : m <= 4 ? 1
                                                : 0},
                              {"battlePass", battlePass}};
                Write(transaction, Social(environment), id,
                      Json{{"name", fmt::format("Member {}", m)},
                           {"picture", std::to_string(1 + m % 5)},
                           {"lastOnline", lastOnline},
                           {"guildId", guildId},
                           {"stats", {{"highestUnlockedChapter", chapter}, {"highestUnlockedChapterHard", hard}}},
                           {"battlePass", battlePass}});
            }
            const Json guild = {
                {"name", name},
                {"description", fmt::format("The {} of the valley. We play every day.", name)},
                {"language", g % 3 == 0 ? "" : "en"},
                {"requiredChapter", 0},
                {"tag", 1000 + g},
                {"lastActivity", now},
                {"guildLeague", 1 + g % 10},
                {"guildActivityType", g % 2},
                {"guildStatusType", status},
                {"members", roster},
                {"banner",
                 {{"frame", g}, {"frameColor", g + 1}, {"bgPattern", g + 2}, {"bgColor", g + 3}, {"icon", g}}}};
            Write(transaction, fmt::format("{}-guilds", environment), guildId, guild, progression,
                  fmt::format("guild {}", g));
        }
    });
    game.Step(2);
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"found-guild", "NAME", "founds an open guild for the player, without the founding price", FoundGuild}),
    Step({"other-guilds", "COUNT MEMBERS STATUS", "puts guilds of other players into the game's own service",
          OtherGuilds}),
    Step({"guild-points", "MIN", "fails unless the guild's score in the mission reaches MIN soon", GuildPoints}),
};

} // namespace
} // namespace brackwold
