#include "game/online/cloud/remote_cloud_sdk_service.h"

#include "backend/protocol/retry_pause.h"
#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/random/random.h"
#include "base/records/serialization.h"
#include "base/tasks/waits.h"
#include "base/text/url.h"

#include <algorithm>
#include <cmath>

namespace brackwold {
namespace {

constexpr int NetworkThreads = 4;
/// How long a game that quits lets the requests under way go on.
constexpr auto QuitGrace = std::chrono::seconds(1);
/// How long a node may take nothing of a request, or send nothing of its reply, before the request is given up,
/// besides the time that the request needs to cross a slow network once a hop has taken it whole
/// (HttpClientConnection::Send): a large save goes through however long it takes (700 KB at 20 KB/s, 35 s), and a node
/// that went silent frees the thread (a 523 KB save's 26 s and this later). A function's call waits for the player no
/// longer than its call frame says (BackendOperation, 15 s), which comes first, as a call crosses in a moment; the
/// cloud save's reads and writes have no frame, and this is their one bound.
constexpr auto RequestTimeout = std::chrono::seconds(20);
/// The pause between two questions to a node out of reach, in real seconds. This and every pause below are spread
/// (SpreadPause), as the games that lost one node, or that one refusal met, lost it or met it in the same instant.
constexpr float ProbeSeconds = 10;
/// The pause before a listener or a sign-out that a node could not take for now is sent again, in real seconds: as
/// long as the node's Retry-After asks of calls.
constexpr float RetryAfterSeconds = 2;
/// A listener refused for its bounds (an account's WebSockets or listeners on the node, those of its WebSocket) is
/// sent again after 2 s, 4 s, 8 s... up to half a minute, as the refusal says no time. What holds the bound goes when
/// its client ends it, or when the node has heard nothing from it for its silence (a minute), so a listener whose
/// place has come free is taken at most half a minute (and its spread, SpreadPause) later.
constexpr float LongestListenPauseSeconds = 30;

/// What the last request of this network thread met: a reply of any kind, or no node at all. A worker runs one
/// request at a time, so its own copy says how the request that it has just run went.
enum class Reach { Untried, Reached, Unreached };
thread_local Reach LastReach = Reach::Untried;

/// One document of a query's snapshot.
struct QueryRow {
    std::string Id;
    std::string Json;
    RECORD(QueryRow, Id, Json);
};

std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The sign-in, database and document clients fail with CloudError, which names the code.
[[noreturn]] void RethrowAsCloudError() {
    try {
        throw;
    } catch (const CloudError&) {
        throw;
    } catch (const AccountError& error) {
        throw CloudError(error.Code, error.AccountCode, error.what());
    } catch (const FunctionsError& error) {
        throw CloudError(error.Code, 0, error.what(), error.RetryAfterSeconds);
    } catch (const std::exception& error) {
        throw CloudError(CallableStatusCode::Internal, 0, error.what());
    }
}

std::string Answer(HttpClientConnection& connection, std::string_view method, const std::string& target,
                   const std::string& token, std::string_view body) {
    LastReach = Reach::Unreached;
    const HttpReply reply = connection.Send(method, target, token, body, RequestTimeout);
    LastReach = Reach::Reached;
    ThrowIfRefused(reply);
    return reply.Body;
}

std::string DatabaseTarget(std::string_view verb, const std::string& path) {
    return fmt::format("{}?verb={}&path={}", Wire::Database, verb, EscapeUrl(path));
}

/// A listener refused for now: the node cannot reach its database, or the listener's bound is held, which a listener's
/// refusal tells with no wait, unlike a call's. Any other refusal (a lost right, a target that the node never serves, a
/// fault of the node) is the listener's end.
bool IsListenerRefusedForNow(CallableStatusCode code) {
    return IsOutage(code) || code == CallableStatusCode::ResourceExhausted;
}

/// The pause before the listener's next try, after so many refusals for now in a row. An outage waits what the node
/// asks of calls; a bound held gives no time, so the pause grows.
float ListenPauseSeconds(CallableStatusCode code, int refusals, IRandom& random) {
    const float pause = code == CallableStatusCode::ResourceExhausted
                            ? GrowingPause(refusals, RetryAfterSeconds, LongestListenPauseSeconds)
                            : RetryAfterSeconds;
    return SpreadPause(pause, random);
}

bool IsUnauthenticated(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudError& refusal) {
        return refusal.Status == CallableStatusCode::Unauthenticated;
    } catch (const FunctionsError& refusal) {
        return refusal.Code == CallableStatusCode::Unauthenticated;
    } catch (...) {
        return false;
    }
}

CloudUser UserOf(const SignInAnswer& answer) {
    return {.UserId = answer.UserId, .DisplayName = answer.DisplayName, .Providers = answer.Providers};
}

} // namespace

struct RemoteCloudSdkService::Shared : std::enable_shared_from_this<Shared> {
    struct Listener {
        std::function<void(const Wire::SnapshotMessage&)> OnSnapshot;
        ErrorHandler OnError;
    };

    explicit Shared(FrameLoop& loop) : Loop(loop) {}

    FrameLoop& Loop;
    // On the main thread alone.
    bool Alive = true;
    /// Hears the token of a listener that was refused for want of a sign-in.
    std::function<void(const std::string& token)> OnRefused;
    /// Hears the token of a listener that the node answered.
    std::function<void(const std::string& token)> OnTaken;
    std::map<long long, Listener> Listeners;
    long long NextId = 0;

    // What the socket sends again after each connection, with the connection that each last went out on: a listener
    // started while the socket connects would otherwise go out twice and hear its first value twice.
    struct ActiveListener {
        Wire::ListenMessage Message;
        long long SentOn = -1;
        /// Refused for now, and waiting to be sent again.
        bool Waits = false;
        /// Refusals for now in a row, since its last snapshot: the pause before the next try grows with them, and a
        /// try that a later refusal has put off is not made.
        int Refusals = 0;
    };
    std::mutex Mutex;
    ListenSocket* Socket = nullptr;
    std::map<long long, ActiveListener> Active;
    /// On the main thread alone.
    Random Jitter;

    void Deliver(const Wire::SnapshotMessage& message) {
        if (!Alive)
            return;
        const auto found = Listeners.find(message.Id);
        if (found == Listeners.end())
            return;
        if (message.Error == CallableStatusCode::None) {
            std::string token;
            {
                const std::scoped_lock lock(Mutex);
                if (const auto active = Active.find(message.Id); active != Active.end()) {
                    active->second.Refusals = 0;
                    token = active->second.Message.Token;
                }
            }
            if (OnTaken)
                OnTaken(token);
            found->second.OnSnapshot(message);
            return;
        }
        // Refused for now: it is sent again after a pause, and the listener's owner hears nothing of it.
        if (IsListenerRefusedForNow(message.Error))
            return WaitToListen(message.Id, message.Error);
        // A listener that lost its right hears nothing more.
        const ErrorHandler onError = std::move(found->second.OnError);
        Listeners.erase(found);
        std::string token;
        {
            const std::scoped_lock lock(Mutex);
            if (const auto active = Active.find(message.Id); active != Active.end()) {
                token = active->second.Message.Token;
                Active.erase(active);
            }
        }
        if (message.Error == CallableStatusCode::Unauthenticated && OnRefused)
            OnRefused(token);
        if (onError)
            onError(CloudError(message.Error, 0, std::string(EnumName(message.Error))));
    }

    void WaitToListen(long long id, CallableStatusCode refusal) {
        int refusals = 0;
        std::string path;
        {
            const std::scoped_lock lock(Mutex);
            const auto active = Active.find(id);
            if (active == Active.end())
                return;
            active->second.Waits = true;
            refusals = ++active->second.Refusals;
            path = active->second.Message.Target.Path;
        }
        const float pause = ListenPauseSeconds(refusal, refusals, Jitter);
        // A bound held is told at the first refusal of a run, an outage by the calls that meet it.
        if (refusal == CallableStatusCode::ResourceExhausted && refusals == 1)
            LogWarning("A listener of {} was refused for now ({}); it is sent again in {:.1f} s, and later as long as "
                       "it is refused",
                       path, refusal, pause);
        ListenAgainLater(weak_from_this(), id, refusals, pause).Forget();
    }

    /// Sends a waiting listener again after the pause, unless a new connection has sent it meanwhile, a later refusal
    /// waits longer, or it has ended.
    static Task<> ListenAgainLater(std::weak_ptr<Shared> weak, long long id, int refusals, float pause) {
        co_await AwaitSeconds(pause, {}, TimeType::Real);
        const std::shared_ptr<Shared> shared = weak.lock();
        if (!shared || !shared->Alive)
            co_return;
        const std::scoped_lock lock(shared->Mutex);
        const auto active = shared->Active.find(id);
        if (active == shared->Active.end() || !active->second.Waits || active->second.Refusals != refusals ||
            !shared->Socket)
            co_return;
        active->second.Waits = false;
        active->second.SentOn = shared->Socket->Send(active->second.Message);
    }
};

RemoteCloudSdkService::RemoteCloudSdkService(const std::string& url)
    : _url(BackendUrl::Parse(url)), _shared(std::make_shared<Shared>(FrameLoop::Current())) {
    for (int i = 0; i < NetworkThreads; ++i)
        _workers.emplace_back([this] { RunWorkers(); });
    Shared* shared = _shared.get();
    // Called on the main thread while the service is alive.
    shared->OnRefused = [this](const std::string& token) { Refused(token); };
    shared->OnTaken = [this](const std::string& token) { Taken(token); };
    _socket = std::make_unique<ListenSocket>(
        _url,
        [weak = std::weak_ptr(_shared)](const Wire::SnapshotMessage& message) {
            if (const std::shared_ptr<Shared> strong = weak.lock())
                strong->Loop.Post([strong, message] { strong->Deliver(message); });
        },
        [shared] {
            const std::scoped_lock lock(shared->Mutex);
            if (!shared->Socket)
                return;
            const long long connection = shared->Socket->Connection();
            for (auto& [id, listener] : shared->Active)
                if (listener.SentOn != connection || listener.Waits) {
                    listener.Waits = false;
                    listener.SentOn = shared->Socket->Send(listener.Message);
                }
        });
    const std::scoped_lock lock(shared->Mutex);
    shared->Socket = _socket.get();
}

RemoteCloudSdkService::~RemoteCloudSdkService() {
    _shared->Alive = false;
    {
        const std::scoped_lock lock(_shared->Mutex);
        _shared->Socket = nullptr;
    }
    _socket.reset();
    {
        std::unique_lock lock(_mutex);
        // The requests under way, and those asked for as the game quit (the last analytics), get a moment to end, as
        // a node that answers ends them in a few milliseconds. One that waits for a silent node would keep the game
        // from ending until it gave up, so it is given up then, with those that have not begun.
        _idle.wait_for(lock, QuitGrace, [this] { return _underWay.empty() && _queue.empty(); });
        _stopping = true;
        if (!_underWay.empty() || !_queue.empty())
            LogWarning("The game quit with {} requests to the node under way and {} not begun, which it gave up",
                       _underWay.size(), _queue.size());
        _queue.clear();
        for (HttpClientConnection* connection : _underWay)
            connection->Abandon();
    }
    _wake.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
}

void RemoteCloudSdkService::RunWorkers() {
    HttpClientConnection connection(_url);
    for (;;) {
        std::function<void(HttpClientConnection&)> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping)
                return;
            job = std::move(_queue.front());
            _queue.pop_front();
            _underWay.push_back(&connection);
        }
        job(connection);
        const std::scoped_lock lock(_mutex);
        // Named only while its request runs, so that the quit never gives up a connection that has ended.
        std::erase(_underWay, &connection);
        _idle.notify_all();
    }
}

bool RemoteCloudSdkService::IsAwaitingTheNode() const {
    const std::scoped_lock lock(_mutex);
    return !_underWay.empty() || !_queue.empty();
}

Task<std::string> RemoteCloudSdkService::Remote(Work work, Carries carries) {
    const TaskCompletionSource<std::string> source;
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back([this, source, work = std::move(work),
                          token = carries == Carries::SessionToken ? _token : std::string(),
                          shared = _shared](HttpClientConnection& c) {
            std::string result;
            std::exception_ptr error;
            LastReach = Reach::Untried;
            try {
                result = work(c, token);
            } catch (...) {
                error = std::current_exception();
            }
            // The service outlives every post that finds it alive: both end on the main thread.
            shared->Loop.Post([this, shared, source, result = std::move(result), error, token, reach = LastReach] {
                if (!shared->Alive)
                    return;
                if (reach != Reach::Untried)
                    Reached(reach == Reach::Reached);
                if (error && IsUnauthenticated(error))
                    Refused(token);
                if (!error)
                    Taken(token);
                if (error)
                    source.TrySetException(error);
                else
                    source.TrySetResult(result);
            });
        });
    }
    _wake.notify_one();
    return source.GetTask();
}

void RemoteCloudSdkService::Reached(bool isReachable) {
    _isReachable.Set(isReachable);
    if (!isReachable && !std::exchange(_isProbing, true))
        ProbeWhileUnreachable().Forget();
}

Task<> RemoteCloudSdkService::ProbeWhileUnreachable() {
    while (!_isReachable.Value()) {
        co_await AwaitSeconds(SpreadPause(ProbeSeconds, _shared->Jitter), {}, TimeType::Real);
        try {
            co_await Remote([](HttpClientConnection& c,
                               const std::string&) { return Answer(c, "GET", std::string(Wire::Health), "", ""); },
                            Carries::NoSessionToken);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the failure is the answer, as Reached heard
        }
    }
    _isProbing = false;
}

void RemoteCloudSdkService::Refused(const std::string& token) {
    if (token.empty() || token != _token)
        return;
    _user.reset();
    _token.clear();
    _ended.OnNext({.WasNeverTaken = !_isTaken});
}

void RemoteCloudSdkService::Taken(const std::string& token) {
    if (!token.empty() && token == _token)
        _isTaken = true;
}

Task<std::string> RemoteCloudSdkService::Call(std::string name, std::string request) {
    return Remote(
        [name = std::move(name), request = std::move(request)](HttpClientConnection& c, const std::string& token) {
            return Answer(c, "POST", fmt::format("{}{}", Wire::CallPrefix, name), token, request);
        });
}

Task<std::string> RemoteCloudSdkService::Download(std::string uri) {
    return Remote([uri = std::move(uri)](HttpClientConnection& c, const std::string& token) {
        return Answer(c, "GET", fmt::format("{}?uri={}", Wire::Bundle, EscapeUrl(uri)), token, "");
    });
}

Task<CloudUser> RemoteCloudSdkService::Adopt(Task<std::string> answer) {
    const std::string text = co_await answer;
    SignInAnswer signedIn;
    try {
        signedIn = ParseRecord<SignInAnswer>(text, Wire::Format);
    } catch (const DataError& error) {
        throw CloudError(CallableStatusCode::Internal, 0, error.what());
    }
    // A link or an unlink may keep the token, which the node has then just taken.
    _isTaken = signedIn.Token == _token;
    _token = signedIn.Token;
    _user = UserOf(signedIn);
    co_return *_user;
}

Task<CloudUser> RemoteCloudSdkService::SignIn(CloudCredential credential) {
    std::string body = Serialize(SignInRequest{credential.Provider, credential.Secret}, Wire::Format);
    return Adopt(Remote(
        [body = std::move(body)](HttpClientConnection& c, const std::string&) {
            try {
                return Answer(c, "POST", std::string(Wire::SignIn), "", body);
            } catch (...) {
                RethrowAsCloudError();
            }
        },
        Carries::NoSessionToken));
}

Task<CloudUser> RemoteCloudSdkService::Link(CloudCredential credential) {
    std::string body = Serialize(SignInRequest{credential.Provider, credential.Secret}, Wire::Format);
    return Adopt(Remote([body = std::move(body)](HttpClientConnection& c, const std::string& token) {
        try {
            return Answer(c, "POST", std::string(Wire::Link), token, body);
        } catch (...) {
            RethrowAsCloudError();
        }
    }));
}

Task<CloudUser> RemoteCloudSdkService::Unlink(std::string provider) {
    std::string body = Serialize(Wire::UnlinkRequest{std::move(provider)}, Wire::Format);
    return Adopt(Remote([body = std::move(body)](HttpClientConnection& c, const std::string& token) {
        try {
            return Answer(c, "POST", std::string(Wire::Unlink), token, body);
        } catch (...) {
            RethrowAsCloudError();
        }
    }));
}

Task<std::optional<CloudUser>> RemoteCloudSdkService::Reload() {
    const std::string text = co_await Remote([](HttpClientConnection& c, const std::string& token) {
        try {
            return Answer(c, "POST", std::string(Wire::Reload), token, "");
        } catch (...) {
            RethrowAsCloudError();
        }
    });
    const auto reloaded = ParseRecord<Wire::ReloadAnswer>(text, Wire::Format);
    if (!reloaded.User) {
        _user.reset();
        _token.clear();
        co_return std::nullopt;
    }
    _user = UserOf(*reloaded.User);
    co_return _user;
}

void RemoteCloudSdkService::SignOut() {
    if (!_token.empty())
        EndOnTheNode(_token).Forget();
    _user.reset();
    _token.clear();
}

Task<> RemoteCloudSdkService::EndOnTheNode(std::string token) {
    for (;;) {
        int askedSeconds = 0;
        try {
            co_await Remote(
                [token](HttpClientConnection& c, const std::string&) {
                    return Answer(c, "POST", std::string(Wire::SignOut), token, "");
                },
                Carries::NoSessionToken);
            co_return;
        } catch (const FunctionsError& error) {
            // Any other answer is the node's last word on the token: it has ended, or was never its own.
            if (!IsOutage(error.Code))
                co_return;
            askedSeconds = error.RetryAfterSeconds;
        } catch (const std::exception&) {
            // Whether it arrives changes nothing on this side: the device has already forgotten the token.
            co_return;
        }
        // A node that answers is asked again after its Retry-After; one out of reach as often as the probe asks.
        const float pause =
            _isReachable.Value() ? std::max(RetryAfterSeconds, static_cast<float>(askedSeconds)) : ProbeSeconds;
        co_await AwaitSeconds(SpreadPause(pause, _shared->Jitter), {}, TimeType::Real);
    }
}

Task<std::optional<std::string>> RemoteCloudSdkService::Get(std::string path) {
    const std::string text =
        co_await Remote([path = std::move(path)](HttpClientConnection& c, const std::string& token) {
            try {
                return Answer(c, "POST", DatabaseTarget("Get", path), token, "");
            } catch (...) {
                RethrowAsCloudError();
            }
        });
    co_return ParseRecord<DatabaseAnswer>(text, Wire::Format).Value;
}

Task<> RemoteCloudSdkService::Set(std::string path, std::string json) {
    co_await Remote(
        [path = std::move(path), json = std::move(json)](HttpClientConnection& c, const std::string& token) {
            try {
                return Answer(c, "POST", DatabaseTarget("Set", path), token, json);
            } catch (...) {
                RethrowAsCloudError();
            }
        });
}

Task<std::string> RemoteCloudSdkService::Push(std::string path, std::string json) {
    const std::string text = co_await Remote(
        [path = std::move(path), json = std::move(json)](HttpClientConnection& c, const std::string& token) {
            try {
                return Answer(c, "POST", DatabaseTarget("Push", path), token, json);
            } catch (...) {
                RethrowAsCloudError();
            }
        });
    co_return ParseRecord<DatabaseAnswer>(text, Wire::Format).Key;
}

Task<> RemoteCloudSdkService::Remove(std::string path) {
    co_await Remote([path = std::move(path)](HttpClientConnection& c, const std::string& token) {
        try {
            return Answer(c, "POST", DatabaseTarget("Remove", path), token, "");
        } catch (...) {
            RethrowAsCloudError();
        }
    });
}

Task<std::optional<CloudDocument>> RemoteCloudSdkService::GetDocument(std::string path) {
    const std::string text = co_await Remote([path](HttpClientConnection& c, const std::string& token) {
        try {
            return Answer(c, "POST", fmt::format("{}?path={}", Wire::Document, EscapeUrl(path)), token, "");
        } catch (...) {
            RethrowAsCloudError();
        }
    });
    const std::optional<std::string> json = ParseRecord<Wire::DocumentAnswer>(text, Wire::Format).Json;
    if (!json)
        co_return std::nullopt;
    co_return CloudDocument{.Id = LastSegment(path), .Json = *json};
}

Disposable RemoteCloudSdkService::StartListening(ListenTarget target,
                                                 std::function<void(const Wire::SnapshotMessage&)> onSnapshot,
                                                 ErrorHandler onError) {
    Shared& shared = *_shared;
    const long long id = ++shared.NextId;
    shared.Listeners[id] = {std::move(onSnapshot), std::move(onError)};
    const Wire::ListenMessage message{
        .Op = Wire::ListenOp::Listen, .Id = id, .Token = _token, .Target = std::move(target)};
    {
        const std::scoped_lock lock(shared.Mutex);
        auto& listener = shared.Active[id];
        listener.Message = message;
        if (shared.Socket)
            listener.SentOn = shared.Socket->Send(message);
    }
    return Disposable::Create([weak = std::weak_ptr(_shared), id] {
        const std::shared_ptr<Shared> strong = weak.lock();
        if (!strong || !strong->Alive)
            return;
        strong->Listeners.erase(id);
        const std::scoped_lock lock(strong->Mutex);
        if (strong->Active.erase(id) && strong->Socket)
            strong->Socket->Send({.Op = Wire::ListenOp::Unlisten, .Id = id});
    });
}

Disposable RemoteCloudSdkService::Listen(std::string path, ValueHandler onValue, ErrorHandler onError) {
    return StartListening(
        {.Kind = ListenKind::DatabasePath, .Path = std::move(path)},
        [onValue = std::move(onValue)](const Wire::SnapshotMessage& message) { onValue(message.Json); },
        std::move(onError));
}

Disposable RemoteCloudSdkService::ListenDocument(std::string path, IDocumentStoreClient::DocumentHandler onDocument,
                                                 ErrorHandler onError) {
    std::string id = LastSegment(path);
    return StartListening(
        {.Kind = ListenKind::Document, .Path = std::move(path)},
        [id = std::move(id), onDocument = std::move(onDocument)](const Wire::SnapshotMessage& message) {
            if (message.Json)
                onDocument(CloudDocument{.Id = id, .Json = *message.Json});
            else
                onDocument(std::nullopt);
        },
        std::move(onError));
}

Disposable RemoteCloudSdkService::ListenQuery(DocumentQuery query, IDocumentStoreClient::QueryHandler onDocuments,
                                              ErrorHandler onError) {
    return StartListening(
        {.Kind = ListenKind::DocumentQuery,
         .Path = std::move(query.Collection),
         .OrderBy = std::move(query.OrderBy),
         .GreaterThan = query.GreaterThan,
         .LimitToLast = query.LimitToLast},
        [onDocuments = std::move(onDocuments)](const Wire::SnapshotMessage& message) {
            std::vector<CloudDocument> documents;
            try {
                for (QueryRow& row : ParseRecord<std::vector<QueryRow>>(message.Json.value_or("[]")))
                    documents.push_back({.Id = std::move(row.Id), .Json = std::move(row.Json)});
            } catch (const DataError&) {
                LogException("RemoteCloudSdkService");
                return;
            }
            onDocuments(documents);
        },
        std::move(onError));
}

Task<IRemoteConfigClient::Values> RemoteCloudSdkService::Fetch() {
    const std::string text =
        co_await Remote([](HttpClientConnection& c,
                           const std::string&) { return Answer(c, "GET", std::string(Wire::RemoteValues), "", ""); },
                        Carries::NoSessionToken);
    co_return ParseRecord<Values>(text, Wire::Format);
}

} // namespace brackwold
