/*
 * Moves players into, out of and up and down within guilds: joining, leaving, an officer's
 * decisions, and the takeover from an inactive leader. Each request is checked for form first,
 * then judged again inside a transaction against the guild as it stands there. A change touches
 * the guild document, the social documents of the players concerned and the chat, and for a kick,
 * ban or takeover also an inbox. The officer's actions and the takeover share one bundle of
 * references for these writes; joining and leaving make theirs directly.
 */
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

namespace {

/// A change of a guild by one of its members, in the transaction that reads and writes it.
struct MemberChange {
    // Members are references or a view, so an instance must not outlive the callback that builds
    // it. It is filled by position, and the neighbouring ids have the same type, so reordering the
    // fields would swap them without an error.
    IStoreTransaction& Transaction;
    std::string_view Environment;
    const std::string& GuildId;
    // The working copy of the guild. Changes to it reach the store only through Keep.
    GuildInfo& Guild;
    const std::string& CallerId;
    std::int64_t Now;
    /// For the line in the chat that tells of the change, and the inbox message that it sends.
    const std::string& LineId;
    // Used by a kick, a ban or a takeover; the other changes leave it unused.
    const std::string& InboxId;

    // Each change has one line id, so this is meant to be called once on each path.
    void Say(GuildSystemMessages said, Json members) const {
        AddLine(Transaction, Environment, GuildId, LineId, Now, SystemLine(said, std::move(members)));
    }
    void Keep() const { WriteGuild(Transaction, Environment, GuildId, Guild); }
    // Writes the player's social document at once but alters the guild only in memory, so Keep has
    // to follow, or the two would disagree about the role.
    void SetRole(const std::string& userId, GuildRoleType role) const {
        Guild.Members[userId].GuildRole = role;
        SetSocialGuild(Transaction, Environment, userId, GuildId, &Guild, role);
    }
};

/// Accepts or declines a request to join. A line about a request names the applicant first, whom it is about and whose
/// profile it opens; the officer who answered is second.
Codes AnswerRequest(const MemberChange& change, GuildUserManageRequestType action, const std::string& requestId) {
    const std::string chat = Chat(change.Environment, change.GuildId);
    // The id comes from the client and the collection holds the whole chat, so type and subtype
    // must show that this line is a request to join. Otherwise an officer could remove any line by
    // answering it. The check for members also guards the access to index 0 below.
    const std::optional<Json> petition = Read(change.Transaction, chat, requestId);
    if (!petition || petition->value("type", -1) != static_cast<int>(GuildChatMessageType::System) ||
        petition->value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin) ||
        petition->value("members", Json::array()).empty())
        return Codes::PetitionDoesNotExist;
    const Json applicantInfo = (*petition)["members"][0];
    const std::string applicant = applicantInfo.value("userId", "");
    // The request goes before the decision is carried out, so whether it is declined or found no
    // longer valid, it does not wait in the chat for a second answer.
    change.Transaction.RemoveDocument(chat, requestId);
    change.Transaction.Changed(chat + "/" + requestId);
    const std::optional<Json> social = Read(change.Transaction, Social(change.Environment), applicant);
    const Json actor = UserOfMember(change.CallerId, change.Guild);
    if (action == GuildUserManageRequestType::Decline) {
        // Uses the applicant's details as the request stored them, so declining works even if his
        // account is gone.
        change.Say(GuildSystemMessages::Declined, Json::array({applicantInfo, actor}));
        return Codes::None;
    }
    // An applicant who joined another guild meanwhile, or whose account is gone, can no longer be let in.
    if (!social || !social->value("guildId", "").empty()) {
        change.Say(GuildSystemMessages::RequestNoLongerValid, Json::array({applicantInfo}));
        return Codes::UserNoLongerInGuild;
    }
    // JoinGuild checked this when the request was made, but the guild may have filled up while it
    // waited.
    if (change.Guild.Members.Count() >= MaxMembers)
        return Codes::GuildIsFull;
    // The entry is built from the social document as it is now, not from the details in the
    // request, which may be out of date.
    change.Guild.Members[applicant] = MemberEntry(*social, Member, change.Now);
    change.Keep();
    SetSocialGuild(change.Transaction, change.Environment, applicant, change.GuildId, &change.Guild, Member);
    change.Say(GuildSystemMessages::Accepted, Json::array({UserJson(applicant, *social), actor}));
    return Codes::None;
}

/// Kicks, bans, promotes or demotes a member of a lower rank than the caller's. The line names the actor first.
Codes ManageMember(const MemberChange& change, GuildUserManageRequestType action, const std::string& target) {
    using enum GuildUserManageRequestType;
    const GuildMemberInfo* member = change.Guild.Members.Find(target);
    if (!member)
        return Codes::UserNoLongerInGuild;
    // Copied, because the entry that the pointer leads to may be removed or changed below.
    const GuildRoleType role = member->GuildRole;
    // The caller must stand strictly above the target: a co-leader can manage members but not
    // another co-leader, and no one can act on himself.
    if (target == change.CallerId || change.Guild.Members[change.CallerId].GuildRole <= role)
        return Codes::UserHasInsufficientGuildPermissions;
    const Json actor = UserOfMember(change.CallerId, change.Guild);
    // Taken while the target is still in the guild; after a kick or ban there would be no entry to
    // describe him from.
    const Json subject = UserOfMember(target, change.Guild);
    if (action == Promote && role == Leader)
        return Codes::CantPromoteMore;
    // Member is the lowest rank, and the step of -1 below would go past it.
    if (action == Demote && role == Member)
        return Codes::CantDemoteMore;
    if (action == Kick || action == Ban) {
        change.Guild.Members.Remove(target);
        if (action == Ban) {
            // The list is optional and is made with the guild's first ban. Its entries map the
            // player to the time of the ban, and banning him again would overwrite that time.
            auto& banned = change.Guild.Banned ? *change.Guild.Banned : change.Guild.Banned.emplace();
            banned[target] = change.Now;
        }
        // An empty id and no guild detach the player. No time of leaving is passed, unlike in
        // LeaveGuild.
        SetSocialGuild(change.Transaction, change.Environment, target, "", nullptr, Member);
        SendInbox(change.Transaction, change.Environment, change.CallerId, target, change.InboxId,
                  InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildKicked),
                            Written(change.Guild.Name), actor, Json::array(), change.Now));
    } else {
        // Relies on the ranks being consecutive numbers, Member, CoLeader, Leader: promoting a
        // member gives CoLeader, demoting a co-leader gives Member.
        const auto changed = static_cast<GuildRoleType>(static_cast<int>(role) + (action == Promote ? 1 : -1));
        // A co-leader made leader takes the leadership from the one who made it.
        if (changed == Leader)
            change.SetRole(change.CallerId, CoLeader);
        change.SetRole(target, changed);
    }
    // One write covers the removal or both role changes, so a transfer of the lead is stored as a
    // whole.
    change.Keep();
    const GuildSystemMessages said = action == Ban       ? GuildSystemMessages::Banned
                                     : action == Kick    ? GuildSystemMessages::Kicked
                                     : action == Promote ? GuildSystemMessages::Promoted
                                                         : GuildSystemMessages::Demoted;
    // The order matters beyond display: RecipientShownBy takes the first as the one who acted and
    // the second as the one who got the notice.
    change.Say(said, Json::array({actor, subject}));
    return Codes::None;
}

} // namespace

// Lets the caller in at once, or leaves a request in the chat if the guild asks for approval. The
// checks run from the caller's own state to the guild's, and the first that fails gives the
// answer.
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
        // Reset with the refusal, so that a second run of the callback does not answer with the
        // status of the first.
        response = {};
        std::optional<GuildInfo> guild = ReadGuild(transaction, environment, *request.GuildId);
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        const std::string current = social->value("guildId", "");
        // Already in this very guild, as after a request sent twice: answered as a success, with
        // nothing written.
        if (current == *request.GuildId)
            return;
        if (!current.empty())
            return void(refusal = Codes::UserAlreadyInGuild);
        if (!guild || guild->Members.Count() == 0)
            return void(refusal = Codes::GuildDoesNotExist);
        if (guild->Members.Count() >= MaxMembers)
            return void(refusal = Codes::GuildIsFull);
        if (guild->GuildStatusType == GuildStatusType::InviteOnly)
            return void(refusal = Codes::GuildIsInviteOnly);
        // Times are in milliseconds and the setting in seconds, hence the factor; LL keeps the
        // product in 64 bits. With a cooldown of 3600, joining is refused until 3,600,000 ms after
        // guildLeftAt. A player without that field counts as having left at 0.
        if (now < social->value("guildLeftAt", std::int64_t{0}) + _config.Guilds.JoinCooldownSeconds * 1000LL)
            return void(refusal = Codes::UserOnGuildJoiningCooldown);
        // Missing stats count as chapter 0, so such a player gets in only where no chapter is
        // required.
        if (social->value("stats", Json::object()).value("highestUnlockedChapter", 0) < guild->RequiredChapter)
            return void(refusal = Codes::InvalidRequest);
        const Json joiner = Json::array({UserJson(context.UserId, *social)});
        if (guild->GuildStatusType == GuildStatusType::ApprovalRequired) {
            // Set before the search for a waiting request, so a repeated one gets the same answer
            // as the first.
            response.GuildJoinStatusType = GuildJoinStatusType::WaitingForApproval;
            // A request asked again while one waits adds nothing.
            if (HasWaitingRequest(transaction, Chat(environment, *request.GuildId), context.UserId))
                return;
            // Noted though he is not yet a member, because the request already names him in the
            // guild's chat and ForgetAccount has to find it there.
            NoteGuild(transaction, environment, context.UserId, *request.GuildId);
            // This line is the request itself: AnswerRequest reads it back from the chat by its
            // id, and HasWaitingRequest looks for it there.
            AddLine(transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::RequestToJoin, joiner, request.Message.value_or("")));
            return;
        }
        guild->Members[context.UserId] = MemberEntry(*social, Member, now);
        guild->LastActivity = now;
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        // Comes after the member is added, so the summary is made from a guild that already counts
        // him.
        SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, Member);
        NoteGuild(transaction, environment, context.UserId, *request.GuildId);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::Joined, joiner));
    });
    return refusal == Codes::None ? Answer(response) : Refused<JoinGuildResponse>(refusal);
}

std::string GuildService::LeaveGuild(const Context& context) {
    const auto request = Content<LeaveGuildDTO>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    LeaveGuildResponse response;
    const Codes refusal = InCallersGuild(
        _store, environment, *request.GuildId, context.UserId, [&](IStoreTransaction& transaction, GuildInfo& guild) {
            response = {};
            // The last member is asked to confirm first. This is an ordinary answer and not a
            // refusal, and nothing has changed yet; the client sends the request again with
            // IsConfirmation set.
            if (guild.Members.Count() == 1 && !request.IsConfirmation) {
                response.LeaveGuildStatusType = LeaveGuildStatusType::LastMemberConfirmNeeded;
                return Codes::None;
            }
            response.LeaveGuildStatusType =
                RemoveMember(transaction, environment, *request.GuildId, guild, context.UserId, now, lineId);
            // Passes the time of leaving, from which JoinGuild's cooldown is meant to run.
            SetSocialGuild(transaction, environment, context.UserId, "", nullptr, Member, now);
            return Codes::None;
        });
    return refusal == Codes::None ? Answer(response) : Refused<LeaveGuildResponse>(refusal);
}

// Handles the officers' actions, which fall into two kinds: answers to a request, named by its
// document id, and changes to a member, named by his user id.
std::string GuildService::ManageUser(const Context& context) {
    using enum GuildUserManageRequestType;
    const auto request = Content<GuildUserManagementRequest>(context.Request);
    const GuildUserManageRequestType action = request.GuildUserManageRequestType;
    // An undefined action has to stop here, since ManageMember treats whatever is not a kick, ban
    // or promotion as a demotion.
    Require(IsId(request.GuildId) && IsDefined(action));
    const bool aboutRequest = action == Accept || action == Decline;
    // Only the id that the action uses is required, and this check is what allows it to be
    // dereferenced below.
    Require(aboutRequest ? IsId(request.DocumentID) : IsId(request.UserId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    const std::string& environment = context.Request.Environment;
    return Reply(InCallersGuild(_store, environment, *request.GuildId, context.UserId,
                                [&](IStoreTransaction& transaction, GuildInfo& guild) {
                                    // Asks only whether the caller's role may perform this kind of
                                    // action; ManageMember then compares his rank with the
                                    // target's.
                                    if (!CanPerform(guild.Members[context.UserId].GuildRole, action))
                                        return Codes::UserHasInsufficientGuildPermissions;
                                    const MemberChange change{transaction,    environment, *request.GuildId, guild,
                                                              context.UserId, now,         lineId,           inboxId};
                                    return aboutRequest ? AnswerRequest(change, action, *request.DocumentID)
                                                        : ManageMember(change, action, *request.UserId);
                                }));
}

// Makes the caller leader if the present one has been away long enough, or if there is none.
std::string GuildService::TakeOverGuild(const Context& context) {
    const auto request = Content<TakeOverGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    // The limit itself counts: with LeaderInactiveDays at 14, a member last seen exactly 14 days
    // ago is inactive.
    const auto isInactive = [&](const GuildMemberInfo& member) {
        return now - member.LastOnline >= _config.Guilds.LeaderInactiveDays * Day;
    };
    return Reply(InCallersGuild(
        _store, environment, *request.GuildId, context.UserId, [&](IStoreTransaction& transaction, GuildInfo& guild) {
            const GuildRoleType own = guild.Members[context.UserId].GuildRole;
            std::string leader;
            for (const auto& [userId, member] : guild.Members)
                if (member.GuildRole == Leader)
                    leader = userId;
            // The test for an empty id comes first, so no member is looked up under an empty name
            // when the guild has no leader.
            bool allowed = own != Leader && (leader.empty() || isInactive(guild.Members[leader]));
            // Those ranked between the caller and the leader go first: an active co-leader blocks
            // a plain member, but not another co-leader, as only higher ranks count.
            for (const auto& [userId, member] : guild.Members)
                if (member.GuildRole != Leader && member.GuildRole > own && !isInactive(member))
                    allowed = false;
            if (!allowed)
                return Codes::CanNotTakeOverGuildRequirementsNotMet;
            const MemberChange change{transaction,    environment, *request.GuildId, guild,
                                      context.UserId, now,         lineId,           inboxId};
            // Set before the caller is described, so the line and the notice are built from a
            // guild in which he already leads.
            guild.Members[context.UserId].GuildRole = Leader;
            Json subjects = Json::array({UserOfMember(context.UserId, guild)});
            if (!leader.empty()) {
                // The former leader goes second, where RecipientShownBy looks for the one who got
                // the notice. Without a leader the line names the caller alone.
                subjects.push_back(UserOfMember(leader, guild));
                // He falls to plain member, whereas a leader who hands over the lead by promotion
                // becomes co-leader.
                change.SetRole(leader, Member);
                SendInbox(transaction, environment, context.UserId, leader, inboxId,
                          InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildWasTakenOver),
                                    std::to_string(now), subjects[0], Json::array(), now));
            }
            change.SetRole(context.UserId, Leader);
            change.Keep();
            // Moved from only here, after the notice has used the first entry.
            change.Say(GuildSystemMessages::TookOverGuild, std::move(subjects));
            return Codes::None;
        }));
}

} // namespace brackwold
