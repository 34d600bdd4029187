/*
 * Serves reads and writes of the JSON tree and single reads of documents. Each request is first
 * classified by its path, then tied to a caller and counted, and reaches the store only once the
 * rules allow it. A value may be stored at its own path, inside a value higher up or spread over
 * nodes below, and ReadPath joins these three forms into one answer. Writes announce the changed
 * path within the same transaction.
 */
#include "backend/access_rules.h"
#include "backend/arena/arena_service.h"
#include "backend/backend_server.h"
#include "backend/backend_server_parts.h"
#include "backend/boss_event/boss_event_service.h"
#include "backend/claim_answers.h"
#include "backend/dated_bundles.h"
#include "backend/dated_schedule_entries.h"
#include "backend/developer/developer_records.h"
#include "backend/guilds/guild_service.h"
#include "backend/json_scan.h"
#include "backend/protocol/account_messages.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/purchase_messages.h"
#include "backend/request_content.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_service.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/signature.h"
#include "base/files/i_file_system.h"
#include "base/json/data_error.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace brackwold {

using AccessRules::PathKind;
using namespace BackendServerParts;

// --- Realtime database ------------------------------------------------------------------------------------------

std::optional<std::string> BackendServer::ReadPath(IStoreTransaction& transaction, std::string_view path) {
    // Looks for the value in three places in turn: at the path itself, inside the nearest value
    // above it, and in the nodes below it.
    const std::size_t last = path.rfind('/');
    // The head of the value right above comes with the value, as a cloud save's metadata is read from its save.
    std::optional<std::string> parentHead;
    if (last != std::string_view::npos && last > 0) {
        NodeAndHeadAbove read = transaction.NodeWithHead(path, path.substr(0, last), HeadCharacters);
        if (read.Node)
            return std::move(read.Node);
        // Kept for the first round of the loop below, which would otherwise ask the store for the
        // same head again.
        parentHead = std::move(read.Head);
    } else if (std::optional<std::string> value = transaction.Node(path)) {
        return value;
    }
    // A value written higher up holds this one.
    for (std::size_t slash = last; slash != std::string_view::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
        // Goes up one segment a round. For "a/b/c" it looks in "a/b" for "c", then in "a" for
        // "b/c".
        const std::string_view abovePath = path.substr(0, slash);
        const std::string_view below = path.substr(slash + 1);
        if (const std::optional<std::string> head = slash == last ? std::exchange(parentHead, std::nullopt)
                                                                  : transaction.NodeHead(abovePath, HeadCharacters)) {
            // A member that ends before the head does is the same in the whole value: a cloud save's metadata, written
            // before its savegame, is read without it.
            const std::optional<std::string_view> inner = JsonScan::At(*head, below);
            // A head shorter than the limit was not cut. One of exactly the limit may have been,
            // so it is treated as cut.
            const bool isWhole = head->size() < static_cast<std::size_t>(HeadCharacters);
            // The member must end before the head does. One that touches the end may go on beyond
            // it, as a number 123 cut after 12 still reads as a number.
            if (isWhole || (inner && inner->data() + inner->size() < head->data() + head->size()))
                return inner && *inner != "null" ? std::optional<std::string>(*inner) : std::nullopt;
            // The head was cut and doesn't settle the matter, so the full value is read. Either
            // way the nearest value above decides, and a null or missing member there means no
            // value.
            if (const std::optional<std::string> above = transaction.Node(abovePath)) {
                const std::optional<std::string_view> whole = JsonScan::At(*above, below);
                return whole && *whole != "null" ? std::optional<std::string>(*whole) : std::nullopt;
            }
        }
    }
    // Nothing is stored at the path or above it, so the answer is built from its descendants. The
    // offset skips the path and its slash, leaving their names relative to it.
    const std::vector<std::pair<std::string, std::string>> below = transaction.NodesBelow(path);
    if (below.empty())
        return std::nullopt;
    return Assemble(below, 0, below.size(), path.size() + 1);
}

// Adds a child under a new rising key, removes the oldest beyond the number kept, and announces
// the parent path. Needs a write transaction, as the hold, the listing and the removals belong
// together.
std::string BackendServer::Push(IStoreTransaction& transaction, const std::string& path, std::string_view value) {
    // Pushes at the same moment, from two devices, would take the same key, and the second would replace the first.
    transaction.Hold(path);
    // Read only after the hold, so that the last key seen is really the last.
    const std::vector<std::pair<std::string, std::string>> children = transaction.NodesBelow(path);
    // Keys are 16 hexadecimal digits of the time, made to rise even within one millisecond, so they sort as made.
    std::uint64_t number = static_cast<std::uint64_t>(_clock.UtcNow().ToUnixTimeMilliseconds()) << 12;
    // The shift by 12 leaves 4096 keys for each millisecond. At 1 ms the number is 0x1000; if the
    // last child already has that key, the new one gets 0x1001. The same step keeps keys rising
    // when the clock has gone back. It relies on the children being listed in key order.
    if (!children.empty()) {
        std::uint64_t last = 0;
        const std::string key = ChildKey(children.back().first, path);
        std::from_chars(key.data(), key.data() + key.size(), last, 16);
        number = std::max(number, last + 1);
    }
    const std::string key = fmt::format("{:016x}", number);
    transaction.SetNode(path + "/" + key, value);
    // At least one is kept, so the entry just written is never removed.
    const std::size_t kept = static_cast<std::size_t>(std::max(_config.BackupsKept, 1));
    // The list was read before the new entry, hence the + 1. With 3 kept and 3 listed there are
    // now 4, so only the first, the oldest, goes. Adding kept on the left avoids an unsigned
    // subtraction below zero.
    for (std::size_t i = 0; i + kept < children.size() + 1; ++i)
        transaction.RemoveTree(children[i].first);
    transaction.Changed(path);
    return key;
}

// Reads need MayRead. Writes need both the right person and a verb that fits the kind of path, and
// then a value that passes the checks for that kind.
DatabaseAnswer BackendServer::Database(const DatabaseRequest& request, std::string_view token) {
    return Guarded("The realtime database", [&] {
        const AccessRules::DatabasePath path = AccessRules::ClassifyPath(request.Path);
        // A missing caller is not an error yet, since schedules may be read signed out.
        const std::optional<std::string> caller = Caller(token);
        if (caller)
            CountCall(*caller);
        const bool isOperator = caller && IsOperator(*caller);
        // Kinds without an owner leave Owner empty, so this is used below only together with a
        // kind that has one.
        const bool isOwner = caller && *caller == path.Owner;
        RunJobsOfCall();
        DatabaseAnswer answer;
        if (request.Verb == DatabaseVerb::Get) {
            // Someone signed out gets Unauthenticated and someone signed in PermissionDenied, so a
            // client can tell whether signing in might help.
            if (!AccessRules::MayRead(path, caller, isOperator))
                throw FunctionsError(caller ? CallableStatusCode::PermissionDenied
                                            : CallableStatusCode::Unauthenticated);
            _store.Read([&](IStoreTransaction& transaction) { answer.Value = ReadPath(transaction, request.Path); });
            return answer;
        }
        // This says who may write and verbFits says how. An owner's Set on the backups passes the
        // first and fails the second. Metadata is in neither, so nobody writes it directly.
        const bool mayWrite = (path.Kind == PathKind::Schedule && isOperator) ||
                              (isOwner && (path.Kind == PathKind::CloudSave || path.Kind == PathKind::Backups ||
                                           path.Kind == PathKind::DeletionEntry));
        const bool verbFits = (request.Verb == DatabaseVerb::Set &&
                               (path.Kind == PathKind::CloudSave || path.Kind == PathKind::Schedule)) ||
                              (request.Verb == DatabaseVerb::Push && path.Kind == PathKind::Backups) ||
                              (request.Verb == DatabaseVerb::Remove &&
                               (path.Kind == PathKind::DeletionEntry || path.Kind == PathKind::Schedule));
        if (!mayWrite || !verbFits)
            throw FunctionsError(caller ? CallableStatusCode::PermissionDenied : CallableStatusCode::Unauthenticated);
        // Handled before the value checks, because a removal carries no value. The whole tree
        // below the path goes.
        if (request.Verb == DatabaseVerb::Remove) {
            _store.Write([&](IStoreTransaction& transaction) {
                transaction.RemoveTree(request.Path);
                transaction.Changed(request.Path);
            });
            return answer;
        }
        Require(request.Value.has_value());
        const std::string& value = *request.Value;
        const bool isSave = path.Kind != PathKind::Schedule;
        const int limit = isSave ? _config.Limits.MaxSaveBytes : _config.Limits.MaxValueBytes;
        // The size is checked before the JSON, so an oversized value is never scanned.
        Require(value.size() <= static_cast<std::size_t>(limit), CallableStatusCode::ResourceExhausted);
        if (path.Kind == PathKind::CloudSave)
            Require(IsCloudSave(value));
        else if (path.Kind == PathKind::Backups)
            Require(JsonScan::IsValid(value) && value.find_first_not_of(" \t\r\n") != std::string::npos &&
                    value[value.find_first_not_of(" \t\r\n")] == '"');
        else
            Require(JsonScan::IsValid(value) && IsScheduleEntry(value));
        _store.Write([&](IStoreTransaction& transaction) {
            // Push announces the change itself, so this returns before the Changed call below.
            if (request.Verb == DatabaseVerb::Push) {
                answer.Key = Push(transaction, request.Path, value);
                return;
            }
            transaction.SetNode(request.Path, value);
            transaction.Changed(request.Path);
        });
        return answer;
    });
}

// --- Documents --------------------------------------------------------------------------------------------------

std::optional<std::string> BackendServer::GetDocument(std::string_view path, std::string_view token) {
    return Guarded("The document store", [&] {
        // A malformed path throws here, before the token is looked at.
        const AccessRules::DocumentPath document = AccessRules::ClassifyDocument(path);
        const std::optional<std::string> caller = Caller(token);
        if (!caller)
            throw FunctionsError(CallableStatusCode::Unauthenticated);
        CountCall(*caller);
        // Membership is asked only when the plain rules refuse, which spares that question for
        // operators and for people reading their own documents.
        if (!AccessRules::MayReadDocument(document, caller, IsOperator(*caller)) && !IsGuildMember(path, caller))
            throw FunctionsError(CallableStatusCode::PermissionDenied);
        // A document that doesn't exist is not an error: the result is then whatever the store
        // gave for it.
        std::optional<std::string> json;
        _store.Read(
            [&](IStoreTransaction& transaction) { json = transaction.Document(document.Collection, document.Id); });
        return json;
    });
}

} // namespace brackwold
