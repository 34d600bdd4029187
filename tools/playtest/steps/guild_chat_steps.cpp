/*
 * Writes sample chat lines and sample guilds into the game's own backend store. The two chat steps
 * build a list of SampleLine values and hand it to WriteLines, which turns each into a JSON
 * document under the player's guild, so the player has to be in one first. The guild step has no
 * such need and writes whole guild documents. Each step puts all its documents into one store
 * transaction and then steps the game. Document ids come from counters, so a repeated step uses
 * the same ids again.
 */
#include "backend/guilds/guild_service.h"
#include "backend/protocol/backend_paths.h"
#include "backend/protocol/guild_documents.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/run/statistics/shared_run.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

using Kind = GuildChatMessageType;
using System = GuildSystemMessages;

// A chat line in short form, before WriteLines gives it an id, a timestamp and full member
// entries.
struct SampleLine {
    Kind Type;
    int SubType = 0;
    std::string Message;
    /// Indices into the cast; -1 is the player.
    std::vector<int> Members;
    // Also indices into the cast, with -2 for a user outside it; only ids are written for these,
    // not names.
    std::vector<int> Helpers;
};

// Samples refers to these by position, so a new name belongs at the end. The last name holds
// markup, which shows whether a screen prints names as plain text.
constexpr const char* Cast[] = {"Brianna", "Oskar the Bold", "Mei", "Tobias", "<size=300>Sneaky</size>"};

// Encodes a made-up run in which only mode, chapter and kills vary. The harness is needed for the
// client version, which goes into the encoding.
std::string SharedRun(const Harness& game, GameMode mode, int chapter, int kills) {
    GameStatisticsDTO run;
    run.GameMode = mode;
    run.Chapter = chapter;
    run.CurrentLeague = 3;
    run.Hero = HeroId::Knight;
    run.EnemiesDefeatedCount = kills;
    run.WaveCount = 10;
    run.WavesDefeated = 10;
    run.CoinRewardPerWave = {120, 140, 160, 180, 200};
    run.DamageDealtToBoss = 1'250'000;
    return EncodeSharedRun(run, game.Resolve<IEnvironmentProvider>().ClientVersion());
}

/// Every kind that a chat can hold, each sub-type of the system's lines, the player's own lines, lines that are shown
/// as plain text whatever they hold, and lines that must not be shown at all.
std::vector<SampleLine> Samples(const Harness& game) {
    // Order matters here. WriteLines numbers the lines, so from a first id of 0 the gift request
    // at index 7 becomes sample0007 and the battle pass line at index 8 becomes sample0008, and
    // two lines further down name those ids in their messages. A line inserted above them would
    // shift the ids.
    return {
        {Kind::System, static_cast<int>(System::CreatedGuild), "", {-1}},
        {Kind::System, static_cast<int>(System::RequestToJoin), "Hi! I play every day.", {0}},
        {Kind::System, static_cast<int>(System::Accepted), "", {0, -1}},
        {Kind::System, static_cast<int>(System::Joined), "", {1}},
        {Kind::Text, 0, "Hello everyone!", {0}},
        {Kind::Text, 0, "Welcome, both of you. Missions start on Monday.", {-1}},
        {Kind::Text, 0, "<color=red>not red</color> and <sprite=items/gems> stay text", {4}},
        {Kind::GiftRequest, 0, "", {1}, {2, 3, -2}},
        {Kind::BattlePassOwnership, 0, "", {2}},
        {Kind::ShareRun, 0, SharedRun(game, GameMode::Normal, 7, 342), {3}},
        {Kind::NewAreaUnlocked, 0, "1", {0}},
        {Kind::NewHardAreaUnlocked, 0, "0", {1}},
        {Kind::GuildMissionComplete, 0, "12345", {2}},
        {Kind::GuildOfferBought, 0, "[]", {3}},
        {Kind::System, static_cast<int>(System::Promoted), "", {-1, 0}},
        {Kind::System, static_cast<int>(System::Demoted), "", {-1, 1}},
        {Kind::ShareRun, 0, SharedRun(game, GameMode::GuildMission, 12, 870), {0}},
        {Kind::ShareRun, 0, SharedRun(game, GameMode::BossEvent, 3, 40), {1}},
        {Kind::ShareRun, 0, SharedRun(game, GameMode::Hard, 4, 512), {2}},
        {Kind::InteractedWithDonation, 0, "sample0007", {2}},
        {Kind::BattlePassClaimedGift, 0, "sample0008", {3}},
        {Kind::System, static_cast<int>(System::ChangedGuildInfo), "", {-1}},
        {Kind::System, static_cast<int>(System::Declined), "", {4, -1}},
        {Kind::System, static_cast<int>(System::Left), "", {3}},
        {Kind::System, static_cast<int>(System::Kicked), "", {-1, 4}},
        {Kind::System, static_cast<int>(System::Banned), "", {-1, 4}},
        {Kind::System, static_cast<int>(System::RequestNoLongerValid), "", {4}},
        {Kind::System, static_cast<int>(System::TookOverGuild), "", {0, -1}},
        {static_cast<Kind>(99), 0, "unknown", {0}},
        {Kind::Text, 0, "", {}},
        {Kind::ShareRun, 0, "{not json", {1}},
        {Kind::GiftRequest, 0, "", {-1}, {1}},
    };
}

/// Writes lines into the player's guild's chat as its members and the service would have, straight into the game's
/// own service, with ids from the first given on.
void WriteLines(Harness& game, const std::vector<SampleLine>& samples, int count, int firstId) {
    const std::string guildId = game.Resolve<IGuildModel>().CurrentGuild().Value().GuildId;
    if (guildId.empty())
        throw PlaytestFailure("guild-chat needs a guild");
    const std::string own = game.Resolve<IAuthenticationService>().UserId();
    // Gives a member's id and name: a negative index is the player, and 2 is member2, named Mei.
    // Other indices have to lie within the cast.
    const auto user = [&](int index) {
        return index < 0 ? Json{{"userId", own}, {"name", "Player"}}
                         : Json{{"userId", fmt::format("member{}", index)}, {"name", Cast[index]}};
    };
    const std::string chat =
        DocumentStorePaths{game.Resolve<IEnvironmentProvider>().IsDebugBuild()}.Guilds() + "/" + guildId + "/chat";
    const int scrolls = game.Resolve<const GuildConfig>().RandomScrollsItem.Id;
    const std::int64_t start = game.Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds();
    game.Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        for (int i = 0; i < count; ++i) {
            const SampleLine& sample = samples[static_cast<std::size_t>(i) % samples.size()];
            Json members = Json::array();
            for (const int index : sample.Members)
                members.push_back(user(index));
            Json helpers = Json::array();
            // The -2 is dealt with before user is called, which would take it for the player.
            for (const int index : sample.Helpers)
                helpers.push_back(index == -2 ? Json("someone") : user(index)["userId"]);
            // One millisecond apart, so that no two lines of a call share a time and their order
            // stays that of the samples.
            const std::int64_t timestamp = start + i;
            Json line = {{"type", static_cast<int>(sample.Type)},
                         {"subType", sample.SubType},
                         {"message", sample.Message},
                         {"timestamp", timestamp},
                         {"members", members},
                         {"userInteractedIds", helpers}};
            if (sample.Type == Kind::GiftRequest) {
                line["item"] = {{"Id", scrolls}, {"Amount", 4}, {"Level", 0}};
                line["maxDonation"] = 5;
            }
            // Leading zeros keep the ids in numeric order when sorted as text, up to 9999.
            SocialDocuments::Write(transaction, chat, fmt::format("sample{:04}", firstId + i), line, timestamp);
        }
    });
    game.Step(3);
}

/// The lines go round the samples; the chat keeps its newest lines only.
void FillGuildChat(Harness& game, CommandLine& words) {
    // The ids start at 0 because two of the samples refer to sample0007 and sample0008.
    WriteLines(game, Samples(game), std::stoi(words.Take("LINES")), 0);
}

/// One line of any kind and sub-type, by number, from a member.
void WriteGuildChatLine(Harness& game, CommandLine& words) {
    const int type = std::stoi(words.Take("TYPE"));
    const int subType = std::stoi(words.Take("SUBTYPE"));
    const std::string text = words.IsEmpty() ? "" : words.TakeRest("TEXT");
    // Id 9000 stays clear of those that guild-chat hands out from 0, unless it is asked for more
    // than 9000 lines. Each call writes to this same id.
    WriteLines(game, {{static_cast<Kind>(type), subType, text, {0}, {}}}, 1, 9000);
}

/// Writes guilds founded by other players into the game's own service, as the search and the ranking read them:
/// open and closed ones, of several languages, sizes and leagues. Every member is past a dozen chapters, so that each
/// of these guilds ranks above one that the player founds early on; their scores repeat every 40 guilds.
void WriteGuilds(Harness& game, CommandLine& words) {
    const int count = std::stoi(words.Take("COUNT"));
    const std::string environment = game.Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
    // The name with markup has to stay at index 3, where the test for marked expects it.
    constexpr const char* Names[] = {"Dragons",      "Night Owls",    "Iron Wolves", "<size=300>Quiet</size> Ones",
                                     "Storm Riders", "Golden Crowns", "Wanderers"};
    constexpr const char* Languages[] = {"en", "de", "", "fr", "es"};
    const std::int64_t now = game.Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds();
    game.Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        for (int i = 0; i < count; ++i) {
            // The fourth's founder writes markup into its name and description, which every screen shows as written.
            const bool marked = i % std::size(Names) == 3;
            Json members = Json::object();
            // Guild i has i % 20 + 1 members, and the first is its leader. Chapters run from 12 to
            // 51: member 2 of guild 3 gets 12 + (21 + 2) % 40 = 35. Forty guilds further on, i * 7
            // has grown by 280, a multiple of 40, and the sizes have gone round twice, so guild 40
            // has the same chapters as guild 0.
            for (int member = 0; member <= i % 20; ++member)
                members[fmt::format("sample-guild{}-member{}", i, member)] = {
                    {"name",
                     marked && member == 0 ? std::string("<color=red>Hush</color>") : fmt::format("Member {}", member)},
                    {"role", member == 0 ? static_cast<int>(GuildRoleType::Leader) : 0},
                    {"lastOnline", now},
                    {"highestUnlockedChapter", 12 + (i * 7 + member) % 40},
                    {"highestUnlockedChapterHard", member % 3}};
            // The required chapter goes through 0, 3, 6, 9 and 12, and the league through 1 to 6.
            // Status 1 is tested first, so guild 12 gets status 2, but guild 77, which meets both
            // tests, gets 1.
            const Json guild = {
                {"name", Names[i % std::size(Names)]},
                {"description", marked ? "<size=300>Hush</size>, we hunt." : "A guild of the samples."},
                {"language", i % 5 == 4 ? Languages[i % std::size(Languages)] : "en"},
                {"requiredChapter", i % 5 * 3},
                {"tag", 100 + i},
                {"lastActivity", now},
                {"guildLeague", 1 + i % 6},
                {"guildActivityType", i % 2},
                {"guildStatusType", i % 6 == 5 ? 1 : (i % 13 == 12 ? 2 : 0)},
                {"members", members},
                {"banner",
                 {{"frame", i % 3}, {"frameColor", i}, {"bgPattern", i * 2}, {"bgColor", i + 1}, {"icon", i}}}};
            // The JSON is read into a GuildInfo through the wire format, so the keys above have to
            // be the ones that format uses. Guild 7 gets the id sample-guild-007.
            GuildService::WriteGuildDocument(transaction, environment, fmt::format("sample-guild-{:03}", i),
                                             FromJson<GuildInfo>(guild, JsonFormat::Wire()));
        }
    });
    game.Step(2);
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"guild-chat", "LINES", "writes LINES sample lines of every kind into the player's guild's chat",
          FillGuildChat}),
    Step({"guild-samples", "COUNT", "writes COUNT guilds of other players into the game's own service", WriteGuilds}),
    Step({"guild-chat-line", "TYPE SUBTYPE [TEXT]", "writes one line of the kind numbered TYPE into the guild's chat",
          WriteGuildChatLine}),
};

} // namespace
} // namespace brackwold
