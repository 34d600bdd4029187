#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
#include "backend/guilds/guild_service.h"
#include "backend/guilds/guild_service_parts.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/time/i_clock.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;
using namespace GuildParts;

std::string GuildService::JoinGuild(const Context& context) {
    const auto request = Content<JoinGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    if (!GuildRules::IsValidText(request.Message.value_or(""), GuildRules::MaxJoinNoteCharacters))
        return Refused<JoinGuildResponse>(Codes::InvalidRequest);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    JoinGuildResponse response;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        response = {};
        std::optional<Json> guild = Read(transaction, Guilds(environment), *request.GuildId);
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        const std::string current = social->value("guildId", "");
        if (current == *request.GuildId)
            return;
        if (!current.empty())
            return void(refusal = Codes::UserAlreadyInGuild);
        if (!guild || (*guild)["members"].empty())
            return void(refusal = Codes::GuildDoesNotExist);
        if (static_cast<int>((*guild)["members"].size()) >= MaxMembers)
            return void(refusal = Codes::GuildIsFull);
        const auto status = static_cast<GuildStatusType>(guild->value("guildStatusType", 0));
        if (status == GuildStatusType::InviteOnly)
            return void(refusal = Codes::GuildIsInviteOnly);
        if (now < social->value("guildLeftAt", std::int64_t{0}) + _config.Guilds.JoinCooldownSeconds * 1000LL)
            return void(refusal = Codes::UserOnGuildJoiningCooldown);
        if (social->value("stats", Json::object()).value("highestUnlockedChapter", 0) <
            guild->value("requiredChapter", 0))
            return void(refusal = Codes::InvalidRequest);
        if (status == GuildStatusType::ApprovalRequired) {
            response.GuildJoinStatusType = GuildJoinStatusType::WaitingForApproval;
            // A request asked again while one waits adds nothing.
            if (HasWaitingRequest(transaction, Chat(environment, *request.GuildId), context.UserId))
                return;
            NoteGuild(transaction, environment, context.UserId, *request.GuildId);
            AddLine(transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::RequestToJoin, Json::array({UserJson(context.UserId, *social)}),
                               request.Message.value_or("")));
            return;
        }
        (*guild)["members"][context.UserId] = MemberEntry(*social, Member, now);
        (*guild)["lastActivity"] = now;
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, Member);
        NoteGuild(transaction, environment, context.UserId, *request.GuildId);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::Joined, Json::array({UserJson(context.UserId, *social)})));
    });
    return refusal == Codes::None ? Answer(response) : Refused<JoinGuildResponse>(refusal);
}

std::string GuildService::LeaveGuild(const Context& context) {
    const auto request = Content<LeaveGuildDTO>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    LeaveGuildResponse response;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        response = {};
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        if ((*guild)["members"].size() == 1 && !request.IsConfirmation) {
            response.LeaveGuildStatusType = LeaveGuildStatusType::LastMemberConfirmNeeded;
            return;
        }
        response.LeaveGuildStatusType =
            RemoveMember(transaction, environment, *request.GuildId, *guild, context.UserId, now, lineId);
        SetSocialGuild(transaction, environment, context.UserId, "", nullptr, Member, now);
    });
    return refusal == Codes::None ? Answer(response) : Refused<LeaveGuildResponse>(refusal);
}

std::string GuildService::ManageUser(const Context& context) {
    using enum GuildUserManageRequestType;
    const auto request = Content<GuildUserManagementRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    const GuildUserManageRequestType action = request.GuildUserManageRequestType;
    Require(IsId(request.GuildId) && IsDefined(action));
    const bool aboutRequest = action == Accept || action == Decline;
    Require(aboutRequest ? IsId(request.DocumentID) : IsId(request.UserId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        Json& members = (*guild)["members"];
        const GuildRoleType actorRole = RoleOf(members[context.UserId]);
        if (!CanPerform(actorRole, action))
            return void(refusal = Codes::UserHasInsufficientGuildPermissions);
        const Json actor = UserOfMember(context.UserId, *guild);
        const std::string chat = Chat(environment, *request.GuildId);
        if (aboutRequest) {
            const std::optional<Json> petition = Read(transaction, chat, *request.DocumentID);
            if (!petition || petition->value("type", -1) != 0 ||
                petition->value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin) ||
                petition->value("members", Json::array()).empty())
                return void(refusal = Codes::PetitionDoesNotExist);
            const std::string applicant = (*petition)["members"][0].value("userId", "");
            transaction.RemoveDocument(chat, *request.DocumentID);
            transaction.Changed(chat + "/" + *request.DocumentID);
            const std::optional<Json> social = Read(transaction, Social(environment), applicant);
            // A line about a request names the applicant first, whom it is about and whose profile it opens; the
            // officer who answered is second. The other lines name the actor first.
            if (action == Decline) {
                AddLine(transaction, environment, *request.GuildId, lineId, now,
                        SystemLine(GuildSystemMessages::Declined, Json::array({(*petition)["members"][0], actor})));
                return;
            }
            // An applicant who joined another guild meanwhile, or whose account is gone, can no longer be let in.
            if (!social || !social->value("guildId", "").empty()) {
                AddLine(
                    transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::RequestNoLongerValid, Json::array({(*petition)["members"][0]})));
                return void(refusal = Codes::UserNoLongerInGuild);
            }
            if (static_cast<int>(members.size()) >= MaxMembers)
                return void(refusal = Codes::GuildIsFull);
            members[applicant] = MemberEntry(*social, Member, now);
            WriteGuild(transaction, environment, *request.GuildId, *guild);
            SetSocialGuild(transaction, environment, applicant, *request.GuildId, &*guild, Member);
            AddLine(transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::Accepted, Json::array({UserJson(applicant, *social), actor})));
            return;
        }
        const std::string& target = *request.UserId;
        if (!members.contains(target))
            return void(refusal = Codes::UserNoLongerInGuild);
        const GuildRoleType targetRole = RoleOf(members[target]);
        if (target == context.UserId || actorRole <= targetRole)
            return void(refusal = Codes::UserHasInsufficientGuildPermissions);
        const Json subject = UserOfMember(target, *guild);
        GuildSystemMessages said = GuildSystemMessages::Kicked;
        if (action == Kick || action == Ban) {
            members.erase(target);
            if (action == Ban)
                (*guild)["banned"][target] = now;
            SetSocialGuild(transaction, environment, target, "", nullptr, Member);
            SendInbox(transaction, environment, context.UserId, target, inboxId,
                      InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildKicked),
                                guild->value("name", ""), actor, Json::array(), now));
            said = action == Ban ? GuildSystemMessages::Banned : GuildSystemMessages::Kicked;
        } else if (action == Promote) {
            if (targetRole == Leader)
                return void(refusal = Codes::CantPromoteMore);
            const auto promoted = static_cast<GuildRoleType>(static_cast<int>(targetRole) + 1);
            members[target]["role"] = static_cast<int>(promoted);
            // A co-leader made leader takes the leadership from the one who made it.
            if (promoted == Leader) {
                members[context.UserId]["role"] = static_cast<int>(CoLeader);
                SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, CoLeader);
            }
            SetSocialGuild(transaction, environment, target, *request.GuildId, &*guild, promoted);
            said = GuildSystemMessages::Promoted;
        } else {
            if (targetRole == Member)
                return void(refusal = Codes::CantDemoteMore);
            const auto demoted = static_cast<GuildRoleType>(static_cast<int>(targetRole) - 1);
            members[target]["role"] = static_cast<int>(demoted);
            SetSocialGuild(transaction, environment, target, *request.GuildId, &*guild, demoted);
            said = GuildSystemMessages::Demoted;
        }
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(said, Json::array({actor, subject})));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

std::string GuildService::TakeOverGuild(const Context& context) {
    const auto request = Content<TakeOverGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        Json& members = (*guild)["members"];
        const GuildRoleType own = RoleOf(members[context.UserId]);
        const auto isInactive = [&](const Json& member) {
            return now - member.value("lastOnline", std::int64_t{0}) >= _config.Guilds.LeaderInactiveDays * Day;
        };
        std::string leader;
        for (const auto& [userId, member] : members.items())
            if (RoleOf(member) == Leader)
                leader = userId;
        bool allowed = own != Leader && (leader.empty() || isInactive(members[leader]));
        for (const auto& [userId, member] : members.items())
            if (RoleOf(member) != Leader && RoleOf(member) > own && !isInactive(member))
                allowed = false;
        if (!allowed)
            return void(refusal = Codes::CanNotTakeOverGuildRequirementsNotMet);
        members[context.UserId]["role"] = static_cast<int>(Leader);
        Json subjects = Json::array({UserOfMember(context.UserId, *guild)});
        if (!leader.empty()) {
            members[leader]["role"] = static_cast<int>(Member);
            subjects.push_back(UserOfMember(leader, *guild));
            SetSocialGuild(transaction, environment, leader, *request.GuildId, &*guild, Member);
            SendInbox(transaction, environment, context.UserId, leader, inboxId,
                      InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildWasTakenOver),
                                std::to_string(now), subjects[0], Json::array(), now));
        }
        SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, Leader);
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::TookOverGuild, std::move(subjects)));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

} // namespace brackwold
