/*
 * Carries the game's cloud calls to a backend in the same process while keeping a network's
 * timing: awaited requests wait for the next frame, and snapshots queue until Tick. The clients
 * share one session, whose token goes with their requests and listeners. Outcomes flow back into
 * it: an accepted token can be marked as taken, and an Unauthenticated refusal of the current
 * token ends the sign-in. Outcomes that belong to an older token leave the session as it is.
 */
#include "game/online/cloud/embedded_clients.h"

#include "backend/backend_server.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"

namespace brackwold {

// One listener, shared by the queue, the server's callback and the Disposable, so it lasts until
// the last of them lets go.
struct EmbeddedSession::Follower {
    // Stays 0 when the service refuses the listen, and then there is nothing to unlisten.
    ListenId Id = 0;
    /// The sign-in that it listens with.
    std::string Token;
    std::function<void(const ListenSnapshot&)> OnSnapshot;
    IRealtimeDatabaseClient::ErrorHandler OnError;
    bool Ended = false;
};

EmbeddedSession::~EmbeddedSession() {
    *_alive = false;
    for (auto& [follower, snapshot] : _heard)
        follower->Ended = true;
}

// An AccountError carries a finer code beside the status; for other refusals that code is 0.
CloudError ToCloudError(const FunctionsError& error) {
    const auto* account = dynamic_cast<const AccountError*>(&error);
    return {error.Code, account ? account->AccountCode : 0, error.what(), error.RetryAfterSeconds};
}

Disposable EmbeddedSession::Follow(const ListenTarget& target, std::function<void(const ListenSnapshot&)> onSnapshot,
                                   IRealtimeDatabaseClient::ErrorHandler onError) {
    // Keeps a copy of the token, so that a later sign-in does not change which one the outcome
    // counts for.
    auto follower = std::make_shared<Follower>(Follower{0, _token, std::move(onSnapshot), std::move(onError)});
    try {
        // The callback only queues, so even a snapshot that arrives during Listen itself waits for
        // Tick.
        follower->Id = _server.Listen(target, _token, [this, follower](const ListenSnapshot& snapshot) {
            _heard.emplace_back(follower, snapshot);
        });
    } catch (const FunctionsError& error) {
        // Refused: the error, too, comes in a later frame.
        _heard.emplace_back(follower, ListenSnapshot{std::nullopt, error.Code});
    }
    return Disposable::Create([this, follower, alive = _alive] {
        // Drops snapshots that are already queued, which unlistening alone would leave in _heard.
        follower->Ended = true;
        if (*alive && follower->Id)
            _server.Unlisten(follower->Id);
    });
}

void EmbeddedSession::Tick() {
    // The queue is emptied before any handler runs: a handler may follow another target, and an
    // append to _heard would upset a loop over it.
    for (auto& [follower, snapshot] : std::exchange(_heard, {})) {
        // Checked for each snapshot, since a handler earlier in this loop may have disposed the
        // listener.
        if (follower->Ended)
            continue;
        if (snapshot.Error != CallableStatusCode::None) {
            // Set before the handlers run, so that the error is the last thing this listener
            // hears, even with more of its snapshots queued.
            follower->Ended = true;
            // Comes before OnError, so that the handler finds the session already over if the
            // token was the current one.
            if (snapshot.Error == CallableStatusCode::Unauthenticated)
                Refused(follower->Token);
            follower->OnError(CloudError(snapshot.Error, 0, std::string(EnumName(snapshot.Error))));
            continue;
        }
        Taken(follower->Token);
        RunGuarded("A cloud listener", [&] { follower->OnSnapshot(snapshot); });
    }
    // Whatever the service reports from here lands in the emptied queue and goes out with the next
    // Tick.
    _server.Poll();
}

void EmbeddedSession::SetUser(std::optional<CloudUser> user, std::string token) {
    _user = std::move(user);
    _token = std::move(token);
    // Right for a token held from before; SignedIn corrects it afterwards for a new one.
    _isTaken = true;
}

void EmbeddedSession::SignedIn(CloudUser user, std::string token) {
    // Compared before SetUser replaces _token and the argument is moved from. A reload that gives
    // back the held token keeps its taken state, while a new token starts as not taken.
    const bool isHeld = token == _token && _isTaken;
    SetUser(std::move(user), std::move(token));
    _isTaken = isHeld;
}

void EmbeddedSession::Taken(const std::string& token) {
    // A late answer to an earlier token proves nothing about the current one.
    if (!token.empty() && token == _token)
        _isTaken = true;
}

void EmbeddedSession::Refused(const std::string& token) {
    // A request may be refused after the sign-in has changed; that must not sign the new user out.
    if (token.empty() || token != _token)
        return;
    // Kept so that a call still waiting with this token can tell a refusal from a change of
    // account.
    _refused = token;
    // Read first, because SetUser sets _isTaken to true.
    const bool wasTaken = _isTaken;
    SetUser(std::nullopt, {});
    // Sent last, so that subscribers already find nobody signed in.
    _ended.OnNext({.WasNeverTaken = !wasTaken});
}

// --- Sign-in ----------------------------------------------------------------------------------------------------

namespace {

/// Runs a call of the service in a later frame, with its refusals as the clients report them.
template <typename Action>
auto Later(Action action) -> Task<decltype(action())> {
    // What the action captured by reference must outlive this wait. The callers here co_await the
    // task at once, which keeps their parameters alive.
    co_await NextFrame();
    try {
        co_return action();
    } catch (const FunctionsError& error) {
        throw ToCloudError(error);
    }
}

/// As Later, for a request that the session's token of that frame signs.
template <typename Action>
auto Signed(EmbeddedSession* session, Action action) -> Task<decltype(action(std::string()))> {
    co_await NextFrame();
    // Read after the wait, so a request made just before a sign-in completes goes out with the new
    // token. It is a copy, because Refused clears the session's own.
    const std::string token = session->Token();
    try {
        auto answer = action(token);
        session->Taken(token);
        co_return answer;
    } catch (const FunctionsError& error) {
        if (error.Code == CallableStatusCode::Unauthenticated)
            session->Refused(token);
        throw ToCloudError(error);
    }
}

SignInRequest ToRequest(const CloudCredential& credential) {
    return {credential.Provider, credential.Secret};
}

} // namespace

// Sign-in, link, unlink and reload all end here, so the session holds the answer's token before
// the caller gets the user.
CloudUser EmbeddedSignInClient::Remember(SignInAnswer answer) {
    CloudUser user{std::move(answer.UserId), std::move(answer.DisplayName), std::move(answer.Providers)};
    _session.SignedIn(user, std::move(answer.Token));
    return user;
}

Task<CloudUser> EmbeddedSignInClient::SignIn(CloudCredential credential) {
    const SignInAnswer answer = co_await Later([&] { return _session.Server().SignIn(ToRequest(credential)); });
    co_return Remember(answer);
}

Task<CloudUser> EmbeddedSignInClient::Link(CloudCredential credential) {
    const SignInAnswer answer = co_await Signed(
        &_session, [&](const std::string& token) { return _session.Server().Link(token, ToRequest(credential)); });
    co_return Remember(answer);
}

Task<CloudUser> EmbeddedSignInClient::Unlink(std::string provider) {
    const SignInAnswer answer =
        co_await Signed(&_session, [&](const std::string& token) { return _session.Server().Unlink(token, provider); });
    co_return Remember(answer);
}

Task<std::optional<CloudUser>> EmbeddedSignInClient::Reload() {
    // Uses Later, not Signed, so a thrown refusal reaches the caller without ending the session;
    // an empty answer is what signs the user out.
    std::optional<SignInAnswer> answer = co_await Later([&] { return _session.Server().Reload(_session.Token()); });
    if (!answer) {
        _session.SetUser(std::nullopt, {});
        co_return std::nullopt;
    }
    co_return Remember(std::move(*answer));
}

void EmbeddedSignInClient::SignOut() {
    if (!_session.Token().empty()) {
        // As over a network, the device signs out whether the service heard it or not.
        try {
            _session.Server().SignOut(_session.Token());
        } catch (const FunctionsError&) { // NOLINT(bugprone-empty-catch)
        }
    }
    // Unlike Refused, this sends no SessionEnded.
    _session.SetUser(std::nullopt, {});
}

// --- Functions --------------------------------------------------------------------------------------------------

Task<std::string> EmbeddedFunctionsClient::Call(std::string name, std::string request) {
    // Read before the wait, unlike in Signed, to tie the call to the account that made it.
    const std::string token = _session.Token();
    co_await NextFrame();
    // A sign-out or another sign-in meanwhile ends the call, as a phone's would be dropped with its session; it is
    // not sent with the next account's token. When the service ended the sign-in, or there was none to send, the call
    // is refused as it would have been, and the caller may sign in again.
    if (_session.Token() != token) {
        if (token.empty() || _session.WasRefused(token))
            throw FunctionsError(CallableStatusCode::Unauthenticated);
        throw OperationCanceled();
    }
    // Refusals leave here as FunctionsError, where the other clients' requests throw CloudError.
    try {
        co_return _session.Server().Call(name, request, token);
    } catch (const FunctionsError& error) {
        if (error.Code == CallableStatusCode::Unauthenticated)
            _session.Refused(token);
        throw;
    }
}

// --- Realtime database ------------------------------------------------------------------------------------------

Task<DatabaseAnswer> EmbeddedDatabaseClient::Run(DatabaseRequest request) {
    // The request stays in this coroutine's frame until the answer comes, so the lambda may refer
    // to it.
    co_return co_await Signed(&_session,
                              [&](const std::string& token) { return _session.Server().Database(request, token); });
}

Task<std::optional<std::string>> EmbeddedDatabaseClient::Get(std::string path) {
    const DatabaseAnswer answer = co_await Run({DatabaseVerb::Get, std::move(path), std::nullopt});
    co_return answer.Value;
}

Task<> EmbeddedDatabaseClient::Set(std::string path, std::string json) {
    co_await Run({DatabaseVerb::Set, std::move(path), std::move(json)});
}

Task<std::string> EmbeddedDatabaseClient::Push(std::string path, std::string json) {
    const DatabaseAnswer answer = co_await Run({DatabaseVerb::Push, std::move(path), std::move(json)});
    co_return answer.Key;
}

Task<> EmbeddedDatabaseClient::Remove(std::string path) {
    co_await Run({DatabaseVerb::Remove, std::move(path), std::nullopt});
}

Disposable EmbeddedDatabaseClient::Listen(std::string path, ValueHandler onValue, ErrorHandler onError) {
    return _session.Follow(
        {ListenKind::DatabasePath, std::move(path)},
        [onValue = std::move(onValue)](const ListenSnapshot& snapshot) { onValue(snapshot.Json); }, std::move(onError));
}

// --- Documents --------------------------------------------------------------------------------------------------

namespace {

std::string IdOf(std::string_view path) {
    // "players/42" gives "42", a path without a slash is its own id, and one that ends in a slash
    // gives an empty id.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

Task<std::optional<CloudDocument>> EmbeddedDocumentStoreClient::Get(std::string path) {
    const std::optional<std::string> json = co_await Signed(
        &_session, [&](const std::string& token) { return _session.Server().GetDocument(path, token); });
    if (!json)
        co_return std::nullopt;
    co_return CloudDocument{IdOf(path), *json};
}

Disposable EmbeddedDocumentStoreClient::Listen(std::string path, DocumentHandler onDocument, ErrorHandler onError) {
    // The path is copied into the target, not moved, because the handler's id is taken from it in
    // the same call and the order of evaluating arguments is not fixed.
    return _session.Follow(
        {ListenKind::Document, path},
        [id = IdOf(path), onDocument = std::move(onDocument)](const ListenSnapshot& snapshot) {
            // A snapshot without a value reaches the handler as no document, not as an error.
            onDocument(snapshot.Json ? std::optional<CloudDocument>(CloudDocument{id, *snapshot.Json}) : std::nullopt);
        },
        std::move(onError));
}

Disposable EmbeddedDocumentStoreClient::ListenQuery(DocumentQuery query, QueryHandler onDocuments,
                                                    ErrorHandler onError) {
    ListenTarget target{ListenKind::DocumentQuery, query.Collection, query.OrderBy, query.GreaterThan,
                        query.LimitToLast};
    return _session.Follow(
        target,
        [onDocuments = std::move(onDocuments)](const ListenSnapshot& snapshot) {
            std::vector<CloudDocument> documents;
            // The snapshot is one array for the whole result. Each item's "Json" is itself a
            // string of JSON, passed on unparsed, and a snapshot without a value gives an empty
            // list.
            for (const Json& document : Json::parse(snapshot.Json.value_or("[]")))
                documents.push_back({document.at("Id").get<std::string>(), document.at("Json").get<std::string>()});
            onDocuments(documents);
        },
        std::move(onError));
}

} // namespace brackwold
