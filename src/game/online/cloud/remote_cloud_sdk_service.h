#pragma once

#include "backend/server/http_client.h"
#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/schedule/i_bundle_store_client.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brackwold {

class FrameLoop;

/// The game's way to a shared server, chosen with --backend URL: calls over HTTP from a few threads of its own, and
/// every listener over one WebSocket that connects again by itself and has its listeners' snapshots sent afresh. A
/// listener that the node refuses for now is sent again after a pause; only a lost right ends it.
/// Results arrive on the game's frame, never in the frame of the call.
class RemoteCloudSdkService final : public ICloudSdkService,
                                    public IFunctionsClient,
                                    public ISignInClient,
                                    public IRealtimeDatabaseClient,
                                    public IRemoteConfigClient,
                                    public IBundleStoreClient,
                                    public TaskOwner {
public:
    explicit RemoteCloudSdkService(const std::string& url);
    RemoteCloudSdkService(const RemoteCloudSdkService&) = delete;
    RemoteCloudSdkService& operator=(const RemoteCloudSdkService&) = delete;
    ~RemoteCloudSdkService() override;

    bool IsInitialized() const override { return true; }
    IRealtimeDatabaseClient* Database() override { return this; }
    ISignInClient* SignIn() override { return this; }
    IRemoteConfigClient* RemoteConfig() override { return this; }
    IFunctionsClient* Functions() override { return this; }
    IDocumentStoreClient* DocumentStore() override { return &_documents; }
    ICrashReportClient* CrashReports() override { return &_crashReports; }
    const ReactiveProperty<bool>& IsReachable() const override { return _isReachable; }
    /// A request waits for a network thread or for the node's reply. Whoever steps the game's clock by hand keeps it
    /// at the wall's pace meanwhile, as a player's clock is, so that a call times out only when the node is slower
    /// than the call waits for.
    bool IsAwaitingTheNode() const;

    Task<std::string> Call(std::string name, std::string request) override;

    const CloudUser* CurrentUser() const override { return _user ? &*_user : nullptr; }
    Task<CloudUser> SignIn(CloudCredential credential) override;
    Task<CloudUser> Link(CloudCredential credential) override;
    Task<CloudUser> Unlink(std::string provider) override;
    Task<std::optional<CloudUser>> Reload() override;
    void SignOut() override;
    Observable<SessionEnd> SessionEnded() const override { return _ended; }

    Task<std::optional<std::string>> Get(std::string path) override;
    Task<> Set(std::string path, std::string json) override;
    Task<std::string> Push(std::string path, std::string json) override;
    Task<> Remove(std::string path) override;
    Disposable Listen(std::string path, ValueHandler onValue, ErrorHandler onError) override;

    Task<std::optional<CloudDocument>> GetDocument(std::string path);
    Disposable ListenDocument(std::string path, IDocumentStoreClient::DocumentHandler onDocument, ErrorHandler onError);
    Disposable ListenQuery(DocumentQuery query, IDocumentStoreClient::QueryHandler onDocuments, ErrorHandler onError);

    Task<Values> Fetch() override;
    /// A bundle of the server's store, by the uri that a schedule entry names.
    Task<std::string> Download(std::string uri) override;

    /// What the main thread and the network threads share. It outlives the service for work still under way.
    struct Shared;

private:
    // The document store's Get and Listen share their names with the database's, so another object carries them.
    class Documents final : public IDocumentStoreClient {
    public:
        explicit Documents(RemoteCloudSdkService& owner) : _owner(owner) {}
        Task<std::optional<CloudDocument>> Get(std::string path) override {
            return _owner.GetDocument(std::move(path));
        }
        Disposable Listen(std::string path, DocumentHandler onDocument, ErrorHandler onError) override {
            return _owner.ListenDocument(std::move(path), std::move(onDocument), std::move(onError));
        }
        Disposable ListenQuery(DocumentQuery query, QueryHandler onDocuments, ErrorHandler onError) override {
            return _owner.ListenQuery(std::move(query), std::move(onDocuments), std::move(onError));
        }

    private:
        RemoteCloudSdkService& _owner;
    };

    using Work = std::function<std::string(HttpClientConnection& connection, const std::string& token)>;
    /// Whether a request carries the session's token, so that its answer tells whether the node takes the token.
    enum class Carries { SessionToken, NoSessionToken };
    /// Runs the work on a network thread with the token of now, and gives its text on a later frame.
    Task<std::string> Remote(Work work, Carries carries = Carries::SessionToken);
    Task<CloudUser> Adopt(Task<std::string> answer);
    Disposable StartListening(ListenTarget target, std::function<void(const Wire::SnapshotMessage&)> onSnapshot,
                              ErrorHandler onError);
    void RunWorkers();
    /// The server refused a request made with this token for want of a sign-in: when it is the session's own, the
    /// session is over.
    void Refused(const std::string& token);
    /// The server answered a request made with this token: when it is the session's own, the server takes it.
    void Taken(const std::string& token);
    /// A request that found the node, or could not: the node is in reach or out of it until the next one says.
    void Reached(bool isReachable);
    /// While the node is out of reach, asks it now and then whether it lives, as nothing else may ask.
    Task<> ProbeWhileUnreachable();
    /// Ends the token on the node too, sending it again through an outage of the node or of its database until the
    /// node has heard it: else the sign-in would live on there, unused, until it expires. A game that quits meanwhile
    /// leaves it to expire.
    Task<> EndOnTheNode(std::string token);

    ICrashReportClient& _crashReports = Inject();
    const BackendUrl _url;
    std::shared_ptr<Shared> _shared;
    Documents _documents{*this};
    std::optional<CloudUser> _user;
    std::string _token;
    /// The server has answered a request made with the token, which is not of this client's sign-ins otherwise.
    bool _isTaken = false;
    Subject<SessionEnd> _ended;
    ReactiveProperty<bool> _isReachable{true};
    bool _isProbing = false;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    /// Hears a worker finish its request.
    std::condition_variable _idle;
    std::deque<std::function<void(HttpClientConnection&)>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _workers;
    /// The connections of the workers whose request is under way, which a quit gives up after its grace.
    std::vector<HttpClientConnection*> _underWay;
    std::unique_ptr<ListenSocket> _socket;
};

} // namespace brackwold
