#pragma once

#include "backend/i_backend_endpoint.h"
#include "base/reactive/subject.h"
#include "base/tasks/task_owner.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

#include <memory>
#include <vector>

namespace brackwold {

class BackendServer;

/// What the embedded clients share: the service, the signed-in user and its token, and the snapshots that wait for the
/// next frame.
class EmbeddedSession {
public:
    explicit EmbeddedSession(BackendServer& server) : _server(server) {}
    ~EmbeddedSession();
    EmbeddedSession(const EmbeddedSession&) = delete;
    EmbeddedSession& operator=(const EmbeddedSession&) = delete;

    BackendServer& Server() { return _server; }
    /// Empty while nobody is signed in. Never logged.
    const std::string& Token() const { return _token; }
    const std::optional<CloudUser>& User() const { return _user; }
    /// A user with a token that the device holds from before, or none with an empty token.
    void SetUser(std::optional<CloudUser> user, std::string token);
    /// A user with the token that a sign-in, link, unlink or reload has just given, which the service has yet to take
    /// unless it is the token held already.
    void SignedIn(CloudUser user, std::string token);
    /// The service answered a request made with this token.
    void Taken(const std::string& token);
    /// The service refused a request made with this token for want of a sign-in. When it is the session's own, the
    /// session is over: the user goes, and SessionEnded tells the sign-in.
    void Refused(const std::string& token);
    /// Whether the service ended this token, as Refused heard.
    bool WasRefused(const std::string& token) const { return !token.empty() && token == _refused; }
    Observable<SessionEnd> SessionEnded() const { return _ended; }

    /// Follows a target: each snapshot reaches the handler in a later frame's update, and an error ends it.
    Disposable Follow(const ListenTarget& target, std::function<void(const ListenSnapshot&)> onSnapshot,
                      IRealtimeDatabaseClient::ErrorHandler onError);

    /// Hands out what was heard in the frames before, then lets the service run its jobs and tell what changed.
    void Tick();

private:
    struct Follower;

    BackendServer& _server;
    /// Cleared when the session goes, so that a listener disposed later leaves the service alone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::optional<CloudUser> _user;
    std::string _token;
    /// The service has answered a request made with the token.
    bool _isTaken = false;
    /// The last token that the service ended; no longer good for anything.
    std::string _refused;
    Subject<SessionEnd> _ended;
    std::vector<std::pair<std::shared_ptr<Follower>, ListenSnapshot>> _heard;
};

/// A refusal of the service as the cloud clients report it.
CloudError ToCloudError(const FunctionsError& error);

class EmbeddedSignInClient final : public ISignInClient, public TaskOwner {
public:
    explicit EmbeddedSignInClient(EmbeddedSession& session) : _session(session) {}

    const CloudUser* CurrentUser() const override { return _session.User() ? &*_session.User() : nullptr; }
    Task<CloudUser> SignIn(CloudCredential credential) override;
    Task<CloudUser> Link(CloudCredential credential) override;
    Task<CloudUser> Unlink(std::string provider) override;
    Task<std::optional<CloudUser>> Reload() override;
    void SignOut() override;
    Observable<SessionEnd> SessionEnded() const override { return _session.SessionEnded(); }

private:
    CloudUser Remember(SignInAnswer answer);

    EmbeddedSession& _session;
};

class EmbeddedFunctionsClient final : public IFunctionsClient, public TaskOwner {
public:
    explicit EmbeddedFunctionsClient(EmbeddedSession& session) : _session(session) {}

    Task<std::string> Call(std::string name, std::string request) override;

private:
    EmbeddedSession& _session;
};

class EmbeddedDatabaseClient final : public IRealtimeDatabaseClient, public TaskOwner {
public:
    explicit EmbeddedDatabaseClient(EmbeddedSession& session) : _session(session) {}

    Task<std::optional<std::string>> Get(std::string path) override;
    Task<> Set(std::string path, std::string json) override;
    Task<std::string> Push(std::string path, std::string json) override;
    Task<> Remove(std::string path) override;
    Disposable Listen(std::string path, ValueHandler onValue, ErrorHandler onError) override;

private:
    Task<DatabaseAnswer> Run(DatabaseRequest request);

    EmbeddedSession& _session;
};

class EmbeddedDocumentStoreClient final : public IDocumentStoreClient, public TaskOwner {
public:
    explicit EmbeddedDocumentStoreClient(EmbeddedSession& session) : _session(session) {}

    Task<std::optional<CloudDocument>> Get(std::string path) override;
    Disposable Listen(std::string path, DocumentHandler onDocument, ErrorHandler onError) override;
    Disposable ListenQuery(DocumentQuery query, QueryHandler onDocuments, ErrorHandler onError) override;

private:
    EmbeddedSession& _session;
};

} // namespace brackwold
