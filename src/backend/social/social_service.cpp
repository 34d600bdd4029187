/*
 * Answers the calls that create, change and show players' social documents and that report players
 * or guilds, and registers them on the server with the board, claim and placement functions. The
 * handlers here check the request's form before they open the store, do their work in one
 * transaction, and build the answer after it from locals that the work filled in. The social
 * document is the source for a player's name and picture: a change goes to it first and is copied,
 * in the same transaction, to the guild, the boss event and the board rows.
 */
#include "backend/social/social_service.h"

#include "backend/boss_event/boss_event_service.h"
#include "backend/guilds/guild_service.h"
#include "backend/protocol/account_requests.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/social_document.h"
#include "backend/protocol/social_messages.h"
#include "backend/social/social_documents.h"
#include "backend/social/social_rules.h"
#include "backend/store/i_backend_store.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

namespace brackwold {

using namespace SocialDocuments;

namespace {

/// A player may report another once a day; more of the same says nothing new to the operators.
constexpr std::int64_t ReportCooldownMs = 24LL * 60 * 60 * 1000;
constexpr std::size_t MaxReportNameBytes = 64;

} // namespace

// Only references are kept, so the clock, the store and the configuration must outlive the
// service.
SocialService::SocialService(const IClock& clock, IBackendStore& store, const ServerConfig& config)
    : _clock(clock), _store(store), _config(config) {}

// What is registered here holds this service by its address, so the service must live for as long
// as the server may call it.
void SocialService::Install(BackendServer& server) {
    // `function` is captured by value because the parameter is gone once `add` returns, while the
    // server makes its calls later.
    const auto add = [&](const char* name, std::string (SocialService::*function)(const Context&)) {
        server.AddFunction(name, [this, function](const Context& context) { return (this->*function)(context); });
    };
    add(BackendFunctions::CreateUserFunc, &SocialService::CreateUser);
    add(BackendFunctions::UpdateNameFunc, &SocialService::UpdateName);
    add(BackendFunctions::UpdatePictureFunc, &SocialService::UpdatePicture);
    add(BackendFunctions::UpdateStatsFunc, &SocialService::UpdateStats);
    add(BackendFunctions::GetUserProfileFunc, &SocialService::GetUserProfile);
    add(BackendFunctions::ClaimMessageContentFunc, &SocialService::ClaimMessageContent);
    add(BackendFunctions::ReportSuspectedBehaviourFunc, &SocialService::PlayerReport);
    add(BackendFunctions::SyncLeaderboardFunc, &SocialService::UpdateLeaderboard);
    add(BackendFunctions::RetrieveLeaderboardFunc, &SocialService::RetrieveLeaderboard);
    add(BackendFunctions::RetrieveLeaderboardTotalUserCountFunc, &SocialService::RetrieveTotalUserCount);
    server.AddJob([this](std::int64_t now) { RunPlacements(now); });
    server.SetAchievementTime([this] { return LastAchievementUpdateTime(); });
}

// Makes the document on the first call and answers success on a repeat too. A repeat that carries
// another name is answered the same, but the stored name stays.
std::string SocialService::CreateUser(const Context& context) {
    const auto request = Content<CreateUserRequest>(context.Request);
    if (!request.Name || !SocialRules::IsValidName(*request.Name) || !request.Picture ||
        !SocialRules::IsValidPicture(*request.Picture))
        return Refused(BackendResponseCodes::InvalidRequest);
    Require(!request.Stats || SocialRules::AreValidStats(*request.Stats));
    const std::string collection = Social(context.Request.Environment);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    _store.Write([&](IStoreTransaction& transaction) {
        // Received twice, the second finds the first's document and leaves it.
        if (transaction.Document(collection, context.UserId))
            return;
        Json document = Json::object();
        document["name"] = *request.Name;
        document["picture"] = *request.Picture;
        document["guildId"] = "";
        // Stats left out of the request start as a default StatsData. The null pointer stands
        // where UpdateStats hands over the stored stats, since a new document has none.
        document["stats"] = StatsJson(request.Stats.value_or(StatsData{}), nullptr);
        document["battlePass"] = ToJson(request.BattlePass.value_or(BattlePassData{}), JsonFormat::Wire());
        document["lastOnline"] = now;
        // Each inner pair starts with a string, so the braces build a JSON object. "messages" is
        // an object itself, while the other three are arrays.
        document["inbox"] = {{"messages", Json::object()},
                             {"readMessages", Json::array()},
                             {"deletedMessages", Json::array()},
                             {"claimedMessages", Json::array()}};
        Write(transaction, collection, context.UserId, document);
    });
    return Answer(EmptyResponse{});
}

std::string SocialService::UpdateName(const Context& context) {
    const auto request = Content<UpdateNameRequest>(context.Request);
    if (!request.Name || !SocialRules::IsValidName(*request.Name))
        return Refused(BackendResponseCodes::InvalidRequest);
    return UpdateProfileField(context, "name", *request.Name);
}

std::string SocialService::UpdatePicture(const Context& context) {
    const auto request = Content<UpdatePictureRequest>(context.Request);
    if (!request.Picture || !SocialRules::IsValidPicture(*request.Picture))
        return Refused(BackendResponseCodes::InvalidRequest);
    return UpdateProfileField(context, "picture", *request.Picture);
}

// Shared by UpdateName and UpdatePicture, which have checked the value already; it is not checked
// again here. All copies change in one transaction, so a failure part way leaves the old value
// everywhere.
std::string SocialService::UpdateProfileField(const Context& context, const char* field, const std::string& value) {
    const std::string& environment = context.Request.Environment;
    bool found = false;
    _store.Write([&](IStoreTransaction& transaction) {
        std::optional<Json> document = Read(transaction, Social(environment), context.UserId);
        found = document.has_value();
        // The order matters: the document is looked into only once it is known to be there. An
        // unchanged value ends the work without a write and is still answered as success, because
        // `found` is set by then.
        if (!found || (*document)[field] == value)
            return;
        (*document)[field] = value;
        // The document must hold the new value before this point, as both refreshes below are
        // given it to work from.
        Write(transaction, Social(environment), context.UserId, *document);
        GuildService::RefreshMember(transaction, environment, context.UserId, *document);
        BossEventService::RefreshMember(transaction, environment, context.UserId, *document);
        // The rows of the player's boards carry the name and picture, so that a board is read without a document for
        // each row.
        const std::optional<Json> boards = Read(transaction, PlayerBoards(environment), context.UserId);
        if (!boards || !boards->contains("boards"))
            return;
        // An entry that is no string is passed over, since converting it would throw and undo the
        // whole change. A listed board without a row for this player is skipped as well, so no row
        // is made here.
        for (const Json& board : (*boards)["boards"]) {
            if (!board.is_string())
                continue;
            const std::string rows = Rows(environment, board.get<std::string>());
            std::optional<Json> row = Read(transaction, rows, context.UserId);
            if (!row)
                continue;
            (*row)[field] = value;
            // PutDocument sets the rank along with the text, so the row's own score is passed
            // again to keep its place: a row with "highscore" 5000 is put back at rank 5000. A row
            // without one gets rank 0.
            transaction.PutDocument(rows, context.UserId, JsonText(*row), row->value("highscore", std::int64_t{0}), "");
        }
    });
    return found ? Answer(EmptyResponse{}) : Refused(BackendResponseCodes::UserNotFound);
}

// Replaces the stats and the battle pass and stamps the player's last time online by the server's
// clock. A request without a battle pass stores a default one in place of the one kept.
std::string SocialService::UpdateStats(const Context& context) {
    const auto request = Content<UpdateStatsRequest>(context.Request);
    // The work below dereferences the stats without another check, so it relies on Require not
    // returning when its condition is false.
    Require(request.Stats.has_value() && SocialRules::AreValidStats(*request.Stats));
    const std::string collection = Social(context.Request.Environment);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    bool found = false;
    _store.Write([&](IStoreTransaction& transaction) {
        std::optional<Json> document = Read(transaction, collection, context.UserId);
        found = document.has_value();
        if (!found)
            return;
        // The stored stats are copied out before the field is overwritten, so that StatsJson gets
        // both old and new; a document without any gives an empty object.
        const Json kept = document->value("stats", Json::object());
        (*document)["stats"] = StatsJson(*request.Stats, &kept);
        (*document)["battlePass"] = ToJson(request.BattlePass.value_or(BattlePassData{}), JsonFormat::Wire());
        (*document)["lastOnline"] = now;
        Write(transaction, collection, context.UserId, *document);
        GuildService::RefreshMember(transaction, context.Request.Environment, context.UserId, *document);
    });
    return found ? Answer(EmptyResponse{}) : Refused(BackendResponseCodes::UserNotFound);
}

std::string SocialService::GetUserProfile(const Context& context) {
    const auto request = Content<PlayerProfileRequest>(context.Request);
    Require(IsId(request.UserId));
    std::optional<Json> document;
    // The document is moved to a local outside the work, so the response is built after the read
    // transaction has ended.
    _store.Read([&](IStoreTransaction& transaction) {
        document = Read(transaction, Social(context.Request.Environment), *request.UserId);
    });
    if (!document)
        return Refused<PlayerProfileResponse>(BackendResponseCodes::UserNotFound);
    PlayerProfileResponse response;
    response.UserId = *request.UserId;
    // The public view: the inbox is the owner's alone, and the owner reads it from the document itself.
    response.SocialData = ReadSocialDocument(std::move(*document), false);
    return Answer(response);
}

// Keeps one document for each pair of reporter and reported, and writes it again at each accepted
// report. Players cannot report themselves.
std::string SocialService::PlayerReport(const Context& context) {
    const auto request = Content<ReportSuspectedBehaviourRequest>(context.Request);
    // A report names a player, or with no player a guild, whose name or description is then what offends.
    const bool aboutGuild = !request.ReportedID && IsId(request.ReportedGuildID);
    Require((aboutGuild || (IsId(request.ReportedID) && request.ReportedID != context.UserId)) &&
            IsDefined(request.ReportReason));
    // A report about a player may carry a guild's id as well; that one is not looked up, so only
    // its length is bounded.
    Require(!request.ReportedGuildID || request.ReportedGuildID->size() <= 128);
    Require(!request.Name || request.Name->size() <= MaxReportNameBytes);
    const std::string collection = Reports(context.Request.Environment);
    // The prefix keeps a guild's reports apart from those of a player with the same id: u1
    // reporting guild g7 gives the document "u1-guild:g7".
    const std::string reported = aboutGuild ? "guild:" + *request.ReportedGuildID : *request.ReportedID;
    const std::string id = context.UserId + "-" + reported;
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    std::int64_t limitedFor = 0;
    BackendResponseCodes refusal = BackendResponseCodes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        // Both results are set afresh, so that if the work is run again nothing is left over from
        // the run before.
        refusal = BackendResponseCodes::None;
        limitedFor = 0;
        // Only a player or a guild that is there can be reported: each report of a made-up one would be kept.
        if (aboutGuild ? !GuildService::Exists(transaction, context.Request.Environment, *request.ReportedGuildID)
                       : !transaction.Document(Social(context.Request.Environment), *request.ReportedID))
            return void(refusal =
                            aboutGuild ? BackendResponseCodes::GuildDoesNotExist : BackendResponseCodes::UserNotFound);
        const std::optional<Json> earlier = Read(transaction, collection, id);
        // What is left of the cooldown, in ms. With an earlier report at 1,000,000 and now at
        // 4,600,000, an hour later, it is 1,000,000 + 86,400,000 - 4,600,000 = 82,800,000, or 23
        // hours. After exactly a day it is 0 and the report is taken. A report that comes too soon
        // writes nothing, so it does not prolong the wait.
        limitedFor = earlier ? earlier->value("at", std::int64_t{0}) + ReportCooldownMs - now : 0;
        if (limitedFor > 0)
            return;
        // This replaces the earlier report whole: reason, name and time are the latest, and only
        // the count carries on.
        Json report = {{"reporter", context.UserId},
                       {"reported", aboutGuild ? "" : *request.ReportedID},
                       {"reportedGuild", request.ReportedGuildID.value_or("")},
                       {"reason", static_cast<int>(request.ReportReason)},
                       {"name", request.Name.value_or("")},
                       {"at", now},
                       {"count", earlier ? earlier->value("count", 0) + 1 : 1}};
        // Ranked by its time and labelled by whom it is about, so that reports can be found by
        // either.
        transaction.PutDocument(collection, id, JsonText(report), now, reported);
        // The reports a player made, so that they go with his account: a row each, labelled by him, since one list
        // would be written whole again at each of his reports, however many.
        if (!earlier)
            transaction.PutDocument(ReportsMade(context.Request.Environment), id,
                                    JsonText(Json{{"reporter", context.UserId}}), 0, context.UserId);
    });
    // At most one of the two is set: a refusal returns before the cooldown is worked out, and the
    // cooldown leaves the refusal at None.
    if (limitedFor > 0)
        throw FunctionsError::Limited(limitedFor);
    return refusal == BackendResponseCodes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

} // namespace brackwold
