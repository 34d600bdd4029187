#pragma once

#include "backend/protocol/backend_messages.h"
#include "base/lifetime/disposable.h"
#include "base/reactive/observable.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// What proves who a player is to the backend. The device account's secret is made once on this device; the phone
/// providers hand over a one-time code or an access token of their own.
struct CloudCredential {
    /// "device", "games-services" or "social-network".
    std::string Provider;
    /// Never logged.
    std::string Secret;
};

/// The account that the backend has signed in.
struct CloudUser {
    std::string UserId;
    std::string DisplayName;
    /// The providers whose credentials open this account.
    std::vector<std::string> Providers;
};

/// A refusal by the backend's sign-in, database or document store. Code is a CallableStatusCode, or for sign-in one of
/// the account errors that the client knows (6, 8, 10).
class CloudError : public std::runtime_error {
public:
    CloudError(CallableStatusCode status, int accountCode, const std::string& message, int retryAfterSeconds = 0)
        : runtime_error(message), Status(status), AccountCode(accountCode), RetryAfterSeconds(retryAfterSeconds) {}

    CallableStatusCode Status;
    int AccountCode = 0;
    /// For a rate used up (ResourceExhausted): the seconds that the backend asks the client to wait before it asks
    /// again; 0 when no wait would change the answer.
    int RetryAfterSeconds = 0;
};

/// The backend took the request but not now (see IsRefusedForNow of a status code).
inline bool IsRefusedForNow(const CloudError& error) {
    return IsRefusedForNow(error.Status, error.RetryAfterSeconds);
}

/// An outage, or a rate of the service's used up for now: the service's answer, which is logged as a warning, where
/// any other refusal is a fault.
inline bool IsServiceAnswer(const CloudError& error) {
    return IsOutage(error.Status) || IsRefusedForNow(error);
}

/// How a session ended: the backend refused its token for want of a sign-in.
struct SessionEnd {
    /// The token came from a sign-in of this client, and the backend refused it before it took any request made with
    /// it: the backend does not take the tokens that it gives for now (its nodes disagree on their key), so a new
    /// sign-in at once would be refused again. Otherwise the token has ended on the server.
    bool WasNeverTaken = false;
};

/// Signs players in. Every call fails with CloudError; none answers in the frame of its call.
class ISignInClient {
public:
    virtual ~ISignInClient() = default;

    /// None until a sign-in succeeded, and again after SignOut.
    virtual const CloudUser* CurrentUser() const = 0;
    /// Creates the account on the first use of the credential.
    virtual Task<CloudUser> SignIn(CloudCredential credential) = 0;
    /// Adds a credential to the signed-in account.
    virtual Task<CloudUser> Link(CloudCredential credential) = 0;
    virtual Task<CloudUser> Unlink(std::string provider) = 0;
    /// Reads the signed-in account again: none once it is gone (deleted, purged).
    virtual Task<std::optional<CloudUser>> Reload() = 0;
    virtual void SignOut() = 0;
    /// Fires when the backend refuses the signed-in session's token for want of a sign-in: the token has ended on the
    /// server (the account signed in too often elsewhere, signed out there, or gone). The client has then dropped the
    /// user, as SignOut does, and only a new sign-in opens the account again.
    virtual Observable<SessionEnd> SessionEnded() const = 0;
};

/// The realtime database: JSON values at slash-separated paths, as in {env}/cloudSave/{uid}/Savegame.
class IRealtimeDatabaseClient {
public:
    /// The whole value at the path after each change, none while nothing is there.
    using ValueHandler = std::function<void(const std::optional<std::string>& json)>;
    using ErrorHandler = std::function<void(const CloudError& error)>;

    virtual ~IRealtimeDatabaseClient() = default;

    virtual Task<std::optional<std::string>> Get(std::string path) = 0;
    virtual Task<> Set(std::string path, std::string json) = 0;
    /// Adds a child with a new key, which it returns; keys sort in the order they were made.
    virtual Task<std::string> Push(std::string path, std::string json) = 0;
    virtual Task<> Remove(std::string path) = 0;
    /// The first value comes on a later frame, even when nothing is there. A listener that loses its right ends with
    /// an error and hears nothing more; one that the backend cannot take for now (an outage, a bound that another
    /// holds) is asked again by itself, and its owner hears of it only by its first value.
    virtual Disposable Listen(std::string path, ValueHandler onValue, ErrorHandler onError) = 0;
};

/// One document of a collection: its id and its fields as JSON text.
struct CloudDocument {
    std::string Id;
    std::string Json;
};

/// Which documents of a collection a query takes: ordered by one field, optionally only those above a value, and the
/// last few of that order.
struct DocumentQuery {
    std::string Collection;
    std::string OrderBy;
    /// Keeps the documents whose OrderBy field is greater than this.
    std::optional<long long> GreaterThan;
    int LimitToLast = 0;
};

/// The document store: documents at paths like {env}-social/{uid}. Clients only read; functions write.
class IDocumentStoreClient {
public:
    using DocumentHandler = std::function<void(const std::optional<CloudDocument>& document)>;
    using QueryHandler = std::function<void(const std::vector<CloudDocument>& documents)>;
    using ErrorHandler = IRealtimeDatabaseClient::ErrorHandler;

    virtual ~IDocumentStoreClient() = default;

    virtual Task<std::optional<CloudDocument>> Get(std::string path) = 0;
    /// As IRealtimeDatabaseClient::Listen: the whole result at once, first on a later frame and after every change.
    virtual Disposable Listen(std::string path, DocumentHandler onDocument, ErrorHandler onError) = 0;
    virtual Disposable ListenQuery(DocumentQuery query, QueryHandler onDocuments, ErrorHandler onError) = 0;
};

} // namespace brackwold
