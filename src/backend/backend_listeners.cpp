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
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace brackwold {

using AccessRules::PathKind;
using namespace BackendServerParts;

// --- Listeners --------------------------------------------------------------------------------------------------

void BackendServer::CheckListen(const ListenTarget& target, const std::optional<std::string>& caller) const {
    const bool isOperator = caller && IsOperator(*caller);
    bool allowed = false;
    switch (target.Kind) {
    case ListenKind::DatabasePath:
        allowed = AccessRules::MayRead(AccessRules::ClassifyPath(target.Path), caller, isOperator);
        break;
    case ListenKind::Document:
        allowed = AccessRules::MayReadDocument(AccessRules::ClassifyDocument(target.Path), caller, isOperator) ||
                  IsGuildMember(target.Path, caller);
        break;
    case ListenKind::DocumentQuery: {
        const AccessRules::DocumentKind kind = AccessRules::ClassifyCollection(target.Path);
        // A guild's chat is read by its members, and by operators: the cheat menu's spy.
        allowed =
            caller.has_value() &&
            (kind == AccessRules::DocumentKind::GlobalInbox ||
             (kind == AccessRules::DocumentKind::GuildChat && (isOperator || IsGuildMember(target.Path, caller))));
        if (allowed && (target.OrderBy != AccessRules::RankField(kind) || target.LimitToLast < 0))
            throw FunctionsError(CallableStatusCode::InvalidArgument);
        break;
    }
    }
    if (!allowed)
        throw FunctionsError(caller ? CallableStatusCode::PermissionDenied : CallableStatusCode::Unauthenticated);
}

bool BackendServer::IsGuildMember(std::string_view path, const std::optional<std::string>& caller) const {
    const auto guild = AccessRules::GuildOf(path);
    if (!guild || !caller)
        return false;
    bool isMember = false;
    _store.Read([&](IStoreTransaction& transaction) {
        isMember = GuildService::IsMember(transaction, guild->first, guild->second, *caller);
    });
    return isMember;
}

ListenSnapshot BackendServer::Snapshot(const ListenTarget& target) {
    ListenSnapshot snapshot;
    _store.Read([&](IStoreTransaction& transaction) {
        switch (target.Kind) {
        case ListenKind::DatabasePath: snapshot.Json = ReadPath(transaction, target.Path); break;
        case ListenKind::Document: {
            const AccessRules::DocumentPath document = AccessRules::ClassifyDocument(target.Path);
            snapshot.Json = transaction.Document(document.Collection, document.Id);
            break;
        }
        case ListenKind::DocumentQuery: {
            std::string array = "[";
            for (const StoredDocument& document :
                 transaction.DocumentsByRank(target.Path, target.GreaterThan, target.LimitToLast)) {
                if (array.size() > 1)
                    array += ',';
                array +=
                    "{\"Id\":" + JsonScan::Quote(document.Id) + ",\"Json\":" + JsonScan::Quote(document.Json) + "}";
            }
            snapshot.Json = array + "]";
            break;
        }
        }
    });
    return snapshot;
}

ListenId BackendServer::Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) {
    return Guarded("A listener", [&] {
        const std::optional<std::string> caller = Caller(token);
        CheckListen(target, caller);
        // A token whose tag does not check names nobody, then and later, and is never looked up.
        auto listener = std::make_shared<Listener>(
            Listener{target, Sealed(token) ? HashOf("token", token) : "", caller, std::move(sink)});
        const std::lock_guard lock(_mutex);
        const ListenId id = ++_lastListener;
        listener->ByPath = _listenersByPath.emplace(listener->Target.Path, id);
        if (listener->Caller)
            listener->ByCaller = _listenersByCaller.emplace(*listener->Caller, id);
        _listeners.emplace(id, std::move(listener));
        _fresh.push_back(id);
        return id;
    });
}

std::optional<std::string> BackendServer::CallerAccount(std::string_view token) {
    return Guarded("A caller's account", [&] { return Caller(token); });
}

void BackendServer::Unlisten(ListenId id) {
    const std::lock_guard lock(_mutex);
    const auto found = _listeners.find(id);
    if (found == _listeners.end())
        return;
    _listenersByPath.erase(found->second->ByPath);
    if (found->second->ByCaller)
        _listenersByCaller.erase(*found->second->ByCaller);
    _listeners.erase(found);
}

namespace {

/// What a listener's snapshot depends on besides its rights (a query's order is its collection's own: CheckListen),
/// viewing the listener's own target.
struct TargetView {
    ListenKind Kind;
    std::string_view Path;
    std::optional<long long> GreaterThan;
    int LimitToLast = 0;

    explicit TargetView(const ListenTarget& target)
        : Kind(target.Kind),
          Path(target.Path),
          GreaterThan(target.Kind == ListenKind::DocumentQuery ? target.GreaterThan : std::nullopt),
          LimitToLast(target.Kind == ListenKind::DocumentQuery ? target.LimitToLast : 0) {}

    bool operator==(const TargetView&) const = default;
};

struct TargetViewHash {
    std::size_t operator()(const TargetView& view) const {
        return std::hash<std::string_view>()(view.Path) ^ (static_cast<std::size_t>(view.Kind) << 1) ^
               std::hash<long long>()(view.GreaterThan.value_or(-1)) ^ static_cast<std::size_t>(view.LimitToLast);
    }
};

} // namespace

/// The listeners that a poll found due, grouped by target: each target's are chained through their entries, in the
/// order due, from one of Firsts.
struct BackendServer::DueListeners {
    struct Entry {
        ListenId Id;
        std::shared_ptr<Listener> Held;
        std::size_t Next = std::numeric_limits<std::size_t>::max();
    };
    std::vector<Entry> Entries;
    std::vector<std::size_t> Firsts;
};

/// One target's result as its listeners are served one after another: read for the first that may follow it, and the
/// right of one account's listeners looked at once.
struct BackendServer::TargetReading {
    std::optional<ListenSnapshot> Shared;
    bool Looked = false;
    std::optional<std::string> LastCaller;
    CallableStatusCode LastRight = CallableStatusCode::None;
};

void BackendServer::Deliver(const std::vector<ListenId>& ids) {
    // The listeners of one target hear one snapshot, read once and handed to each of them, so that the transport
    // encodes it once however many listen: thousands follow the global inbox. Target by target, so that no more than
    // one snapshot is held at a time.
    const DueListeners due = GatherDue(ids);
    for (const std::size_t first : due.Firsts)
        DeliverTarget(due, first);
}

BackendServer::DueListeners BackendServer::GatherDue(const std::vector<ListenId>& ids) {
    DueListeners due;
    std::unordered_map<TargetView, std::size_t, TargetViewHash> lastOfTarget;
    lastOfTarget.reserve(ids.size());
    due.Entries.reserve(ids.size());
    const std::lock_guard lock(_mutex);
    for (const ListenId id : ids) {
        const auto found = _listeners.find(id);
        if (found == _listeners.end())
            continue;
        due.Entries.push_back({id, found->second});
        const std::size_t at = due.Entries.size() - 1;
        const auto [last, isFirst] = lastOfTarget.try_emplace(TargetView(found->second->Target), at);
        if (isFirst) {
            due.Firsts.push_back(at);
        } else {
            due.Entries[last->second].Next = at;
            last->second = at;
        }
    }
    return due;
}

void BackendServer::DeliverTarget(const DueListeners& due, std::size_t first) {
    TargetReading reading;
    for (std::size_t at = first; at < due.Entries.size(); at = due.Entries[at].Next) {
        const ListenId id = due.Entries[at].Id;
        const Listener& listener = *due.Entries[at].Held;
        ListenSnapshot refused;
        const ListenSnapshot* snapshot = &refused;
        try {
            snapshot = HeardBy(listener, reading, refused);
        } catch (const FunctionsError& error) {
            refused.Error = error.Code;
        } catch (const StoreOutage&) {
            // The database went after the feed was read: the listener is served at a poll that finds it back, and the
            // store tells of the outage.
            const std::lock_guard lock(_mutex);
            _fresh.push_back(id);
            continue;
        } catch (const std::exception&) {
            LogFault("A listener");
            continue;
        }
        if (snapshot->Error != CallableStatusCode::None)
            Unlisten(id);
        listener.Sink(*snapshot);
    }
}

const ListenSnapshot* BackendServer::HeardBy(const Listener& listener, TargetReading& reading,
                                             ListenSnapshot& refused) {
    // A listener keeps its right only while its sign-in holds.
    std::optional<std::string> caller;
    if (!listener.TokenHash.empty())
        caller = CallerOfHash(listener.TokenHash);
    if (!reading.Looked || reading.LastCaller != caller) {
        reading.LastRight = CallableStatusCode::None;
        try {
            CheckListen(listener.Target, caller);
        } catch (const FunctionsError& error) {
            reading.LastRight = error.Code;
        }
        reading.Looked = true;
        reading.LastCaller = std::move(caller);
    }
    refused.Error = reading.LastRight;
    if (refused.Error != CallableStatusCode::None)
        return &refused;
    if (!reading.Shared)
        reading.Shared = Snapshot(listener.Target);
    return &*reading.Shared;
}

void BackendServer::Poll() {
    const auto start = std::chrono::steady_clock::now();
    try {
        RunJobsOfCall();
        if (!_changeCursor)
            _changeCursor = _store.LatestChange();
        const std::vector<std::string> changes = _store.Changes(*_changeCursor);
        for (const std::string& change : changes)
            if (change.starts_with(AccountChange))
                ForgetCallers(std::string_view(change).substr(AccountChange.size()));
        std::vector<ListenId> due;
        {
            const std::lock_guard lock(_mutex);
            due = std::exchange(_fresh, {});
            // A change reaches the listeners of its path, of the paths below it and of those that hold it.
            std::set<ListenId> touched;
            const auto add = [&](auto range) {
                for (auto at = range.first; at != range.second; ++at)
                    touched.insert(at->second);
            };
            for (const std::string_view change : changes) {
                if (change.starts_with(AccountChange)) {
                    add(_listenersByCaller.equal_range(change.substr(AccountChange.size())));
                    continue;
                }
                for (auto at = _listenersByPath.lower_bound(change);
                     at != _listenersByPath.end() && at->first.starts_with(change); ++at)
                    if (at->first.size() == change.size() || at->first[change.size()] == '/')
                        touched.insert(at->second);
                for (std::size_t slash = change.find('/'); slash != std::string_view::npos;
                     slash = change.find('/', slash + 1))
                    add(_listenersByPath.equal_range(change.substr(0, slash)));
            }
            const std::unordered_set<ListenId> fresh(due.begin(), due.end());
            for (const ListenId id : touched)
                if (!fresh.contains(id))
                    due.push_back(id);
        }
        Deliver(due);
        _caughtUp = start.time_since_epoch().count();
        if (std::exchange(_pollFailing, false) && _pollFailureTold)
            LogWarning("The backend's listeners are served again");
    } catch (const std::exception&) {
        // While the database is away every poll fails, four a second: the log tells the first failure, and the end.
        if (!std::exchange(_pollFailing, true))
            _pollFailureTold = LogFault("The backend's listeners");
    }
}

void BackendServer::ResendAll() {
    const std::lock_guard lock(_mutex);
    // Looked up in a set: a look along the list for each of a node's listeners took minutes under the lock.
    const std::unordered_set<ListenId> fresh(_fresh.begin(), _fresh.end());
    for (const auto& [id, listener] : _listeners)
        if (!fresh.contains(id))
            _fresh.push_back(id);
}

} // namespace brackwold
