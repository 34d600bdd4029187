#pragma once

#include "backend/protocol/backend_messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// A credential as it reaches the service. The secret is never logged, and the service keeps only its hash.
struct SignInRequest {
    /// "device"; the phone providers are refused here, as this service has no verifier for them.
    std::string Provider;
    std::string Secret;
    /// The client's address, as the shared server's node saw it; never sent, and empty in the game.
    std::string Address;
    RECORD(SignInRequest, Provider, Secret);
};

/// A signed-in account and the token that proves it on later calls.
struct SignInAnswer {
    std::string UserId;
    std::string DisplayName;
    std::vector<std::string> Providers;
    /// Opaque, random, and never logged. It stands for the account until it is signed out or the account is gone.
    std::string Token;
    RECORD(SignInAnswer, UserId, DisplayName, Providers, Token);
};

/// A sign-in that the service refuses. AccountCode is one of the account errors the client knows (6, 8, 10), or 0.
class AccountError : public FunctionsError {
public:
    AccountError(CallableStatusCode code, int accountCode) : FunctionsError(code), AccountCode(accountCode) {}

    int AccountCode = 0;
};

NAMED_ENUM(DatabaseVerb, Get, Set, Push, Remove);

/// One operation on the realtime database.
struct DatabaseRequest {
    DatabaseVerb Verb = DatabaseVerb::Get;
    std::string Path;
    /// JSON text, for Set and Push.
    std::optional<std::string> Value;
    RECORD(DatabaseRequest, Verb, Path, Value);
};

struct DatabaseAnswer {
    /// For Get: the JSON text at the path, none while nothing is there.
    std::optional<std::string> Value;
    /// For Push: the new child's key.
    std::string Key;
    RECORD(DatabaseAnswer, Value, Key);
};

NAMED_ENUM(ListenKind, DatabasePath, Document, DocumentQuery);

/// What a listener follows: a database path, a document, or a query over a collection (see DocumentQuery in the
/// game's client: ordered by one field, those above a value, the last few).
struct ListenTarget {
    ListenKind Kind = ListenKind::DatabasePath;
    std::string Path;
    std::string OrderBy;
    std::optional<long long> GreaterThan;
    int LimitToLast = 0;
    RECORD(ListenTarget, Kind, Path, OrderBy, GreaterThan, LimitToLast);
};

/// The whole result of a listener: a value or document (none while missing), or a query's documents as a JSON array
/// of {"Id", "Json"}. Error is set, and nothing more follows, once the listener lost its right.
struct ListenSnapshot {
    std::optional<std::string> Json;
    CallableStatusCode Error = CallableStatusCode::None;
    /// Every listener of one target hears the same snapshot after a change, one after another: the transport keeps
    /// what it made of Json here, so that it encodes the result once for them all.
    mutable std::shared_ptr<const std::string> Encoded;
    RECORD(ListenSnapshot, Json, Error);
};

using ListenId = std::uint64_t;

/// All that a transport reaches of the service: the game's embedded clients call it in-process a frame later, the
/// shared server for its HTTP and WebSocket connections. Identity comes only from the token. Every operation but the
/// listener's delivery fails with FunctionsError (AccountError for sign-in), never with another exception.
class IBackendEndpoint {
public:
    using SnapshotSink = std::function<void(const ListenSnapshot& snapshot)>;

    virtual ~IBackendEndpoint() = default;

    virtual SignInAnswer SignIn(const SignInRequest& request) = 0;
    virtual SignInAnswer Link(std::string_view token, const SignInRequest& request) = 0;
    virtual SignInAnswer Unlink(std::string_view token, std::string_view provider) = 0;
    /// None once the account is gone.
    virtual std::optional<SignInAnswer> Reload(std::string_view token) = 0;
    virtual void SignOut(std::string_view token) = 0;

    /// Runs a function on the JSON of a BackendRequest and gives its answer's text.
    virtual std::string Call(std::string_view function, std::string_view request, std::string_view token) = 0;
    virtual DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) = 0;
    virtual std::optional<std::string> GetDocument(std::string_view path, std::string_view token) = 0;

    /// The sink hears the first snapshot after the call returns, then one after each change. It may be called from
    /// the service's own thread in the shared server; the embedded service delivers on the game's frame.
    virtual ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) = 0;
    virtual void Unlisten(ListenId id) = 0;
    /// The account that a call or a listener with this token acts for, as the service itself finds it, so that a
    /// transport can refuse a request that needs a sign-in from its head and bound what one account holds; none
    /// without a sign-in. A token's account is kept for the call that follows, which then asks the store nothing for
    /// it.
    virtual std::optional<std::string> CallerAccount(std::string_view token) = 0;
    /// Whether the token is of those this service issues, by its own form, with no read of the store: a guessed one,
    /// or one of an earlier kind, is not, and names nobody. True says nothing of whether it names an account still,
    /// and true too while the service cannot tell (its store is out of reach), so that no real token is refused for
    /// its kind. Never throws.
    virtual bool Issued(std::string_view token) = 0;
    /// Whether the token named an account lately on this node (issued here, or found by a lookup), with no read of the
    /// store: so that it is served at once whatever its neighbours send. False says nothing of whether it names one.
    /// Never throws.
    virtual bool KnownLive(std::string_view token) = 0;

    /// A bundle of the service's store, named by an entry's uri. None for anything else.
    virtual std::optional<std::string> Bundle(std::string_view uri) = 0;
};

} // namespace brackwold
