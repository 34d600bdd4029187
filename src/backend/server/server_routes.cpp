#include "backend/server/server_routes.h"

#include "backend/i_backend_endpoint.h"
#include "backend/protocol/backend_functions.h"
#include "backend/server/server_log.h"
#include "backend/server/wire.h"
#include "backend/store/i_backend_store.h"
#include "base/records/serialization.h"
#include "base/text/url.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace brackwold {
namespace {

/// Saves live below {env}/cloudSave/{uid}/; everything else is bounded as a call.
bool IsCloudSavePath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash != std::string_view::npos && path.substr(slash + 1).starts_with("cloudSave/");
}

/// A client on the node's own machine is its operators' (a bench, a tool, a test's game): its sign-ups are not
/// counted. The address is the one that the connections' caps count by (AddressGroup).
bool IsLoopback(std::string_view address) {
    return address.starts_with("127.") || address == "::/64";
}

/// A request's target as its path and its query, which is empty without a "?".
std::pair<std::string_view, std::string_view> SplitTarget(std::string_view target) {
    const std::size_t question = target.find('?');
    return {target.substr(0, question), question == std::string_view::npos ? "" : target.substr(question + 1)};
}

/// Whether the call of a POST acts for an account, which it finds from the token: every write to the realtime database
/// is its owner's or an operator's (BackendServer::Database).
bool ActsForAnAccount(std::string_view path, std::string_view query) {
    if (path.starts_with(Wire::CallPrefix))
        return BackendFunctions::NeedsSignIn(path.substr(Wire::CallPrefix.size()));
    if (path == Wire::Database) {
        const std::optional<std::string> verb = QueryParameter(query, "verb");
        return verb == "Set" || verb == "Push" || verb == "Remove";
    }
    return path == Wire::Document || path == Wire::Link || path == Wire::Unlink;
}

/// A refusal for now: Unavailable where the node's own bound is held, ResourceExhausted where a client's share is.
HttpAnswer NoRoom(bool full, int retryAfterSeconds) {
    const CallableStatusCode code = full ? CallableStatusCode::Unavailable : CallableStatusCode::ResourceExhausted;
    return {.Status = Wire::HttpStatusOf(code, retryAfterSeconds),
            .Body = Serialize(Wire::WireError{.Status = code}, Wire::Format),
            .RetryAfterSeconds = retryAfterSeconds};
}

template <typename T>
HttpAnswer JsonAnswer(const T& value) {
    return {.Body = Serialize(value, Wire::Format)};
}

} // namespace

int Wire::HttpStatusOf(CallableStatusCode code, int retryAfterSeconds) {
    switch (code) {
    case CallableStatusCode::None: return 200;
    case CallableStatusCode::InvalidArgument:
    case CallableStatusCode::FailedPrecondition:
    case CallableStatusCode::OutOfRange:
    // What the node does not offer (a sign-in provider, a function not served yet) is the client's to choose: a 5xx
    // besides 503 is the node's own fault, which its operators are alerted to.
    case CallableStatusCode::Unimplemented: return 400;
    case CallableStatusCode::Unauthenticated: return 401;
    case CallableStatusCode::PermissionDenied: return 403;
    case CallableStatusCode::NotFound: return 404;
    case CallableStatusCode::AlreadyExists:
    case CallableStatusCode::Aborted: return 409;
    // A rate used up says when it is taken again; a request larger than a bound is refused however long the client
    // waits, so it is no 429, whose clients ask again.
    case CallableStatusCode::ResourceExhausted: return retryAfterSeconds > 0 ? 429 : 413;
    case CallableStatusCode::Unavailable: return 503;
    case CallableStatusCode::DeadlineExceeded: return 504;
    default: return 500;
    }
}

HttpAnswer RefusalAnswer(CallableStatusCode code, int accountCode, int retryAfterSeconds) {
    if (code == CallableStatusCode::Unavailable)
        retryAfterSeconds = OutageRetryAfterSeconds;
    return {.Status = Wire::HttpStatusOf(code, retryAfterSeconds),
            .Body = Serialize(Wire::WireError{.Status = code, .AccountCode = accountCode}, Wire::Format),
            .RetryAfterSeconds = retryAfterSeconds};
}

HttpAnswer ServerRoutes::TooLarge() {
    return RefusalAnswer(CallableStatusCode::ResourceExhausted);
}

HttpAnswer ServerRoutes::NoRoomForWebSocket(bool full) {
    return NoRoom(full, FullRetryAfterSeconds);
}

HttpAnswer ServerRoutes::NoRoomForBody(bool full) {
    return NoRoom(full, BodyRetryAfterSeconds);
}

HttpAnswer ServerRoutes::NoRoomForAnswer(bool full) {
    return NoRoom(full, AnswerRetryAfterSeconds);
}

std::optional<std::string> QueryParameter(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return UnescapeUrl(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::size_t ServerRoutes::BodyLimit(std::string_view target) const {
    const std::size_t question = target.find('?');
    const std::string_view route = target.substr(0, question);
    // A sign-in is a provider's name and a secret, a few hundred bytes; a reload and a sign-out carry only their token.
    if (route == Wire::SignIn || route == Wire::Link || route == Wire::Unlink || route == Wire::Reload ||
        route == Wire::SignOut)
        return std::min(SignInBodyBytes, static_cast<std::size_t>(_settings.Config.Limits.MaxCallBytes));
    if (route == Wire::Database && question != std::string_view::npos) {
        const std::optional<std::string> path = QueryParameter(target.substr(question + 1), "path");
        if (path && IsCloudSavePath(*path))
            return static_cast<std::size_t>(
                std::max(_settings.Config.Limits.MaxSaveBytes, _settings.Config.Limits.MaxCallBytes));
    }
    return static_cast<std::size_t>(_settings.Config.Limits.MaxCallBytes);
}

std::string MetricName(std::string_view path, std::string_view query, int status) {
    if (path.starts_with(Wire::CallPrefix)) {
        const std::string_view function = path.substr(Wire::CallPrefix.size());
        const bool named = !function.empty() && function.size() <= 64 && std::ranges::all_of(function, [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        });
        return status != 404 && named ? std::string(function) : "unknown";
    }
    if (path == Wire::Database) {
        const std::optional<std::string> verb = QueryParameter(query, "verb");
        for (const char* known : {"Get", "Set", "Push", "Remove"})
            if (verb == known)
                return fmt::format("database-{}", known);
        return "database";
    }
    for (const std::string_view known :
         {Wire::SignIn, Wire::Link, Wire::Unlink, Wire::Reload, Wire::SignOut, Wire::Document, Wire::Bundle,
          Wire::RemoteValues, Wire::Health, Wire::Listen, Wire::NodeHealth, Wire::NodeReady, Wire::NodeMetrics})
        if (path == known)
            return std::string(known.substr(known.rfind('/') + 1));
    return "unknown";
}

HttpAnswer ServerRoutes::Handle(std::string_view method, std::string_view target, std::string_view token,
                                std::string body, std::string_view address) const {
    const auto [path, query] = SplitTarget(target);
    const auto start = std::chrono::steady_clock::now();
    std::optional<HttpAnswer> refused = RefusedForTokens(method, path, token, address);
    HttpAnswer answer = body.size() > BodyLimit(target) ? TooLarge()
                        : refused                       ? std::move(*refused)
                                                        : Answer(method, path, query, token, std::move(body), address);
    if (!refused)
        NoteToken(method, path, token, address, answer);
    if (_metrics && path == Wire::SignIn && answer.Status == 429)
        ++_metrics->SignInsRefused;
    Count(target, answer, start);
    return answer;
}

std::optional<HttpAnswer> ServerRoutes::RefusedForTokens(std::string_view method, std::string_view path,
                                                         std::string_view token, std::string_view address) const {
    // A sign-in needs no token, so that a device whose token lapsed is let in whatever its neighbours send.
    if (method != "POST" || token.empty() || path == Wire::SignIn)
        return std::nullopt;
    if (!RefusesTokens(address, token))
        return std::nullopt;
    // Such a token names nobody, which the client is told as it would be a moment sooner: a device whose token is of
    // an earlier kind signs in again, whatever its neighbours send.
    HttpAnswer refusal = RefusalAnswer(CallableStatusCode::Unauthenticated);
    refusal.Delayed = true;
    return refusal;
}

void ServerRoutes::NoteToken(std::string_view method, std::string_view path, std::string_view token,
                             std::string_view address, const HttpAnswer& answer) const {
    if (answer.Status == 401 && method == "POST" && !token.empty() && path != Wire::SignIn)
        CountUnknownToken(address);
}

bool ServerRoutes::RefusesTokens(std::string_view address, std::string_view token) const {
    // The tag is checked only once the address has spent its allowance, so a player's call pays nothing here; a token
    // that this service issued is never refused for its neighbours' guesses.
    if (!_unknownTokens.Spent(address) || _endpoint.Issued(token))
        return false;
    if (_metrics)
        ++_metrics->UnknownTokensRefused;
    return true;
}

void ServerRoutes::CountUnknownToken(std::string_view address) const {
    _unknownTokens.Spend(address);
}

std::optional<std::string> ServerRoutes::AccountOfToken(std::string_view token, std::string_view address) const {
    if (token.empty() || !_endpoint.Issued(token))
        return std::nullopt;
    try {
        std::optional<std::string> account = _endpoint.CallerAccount(token);
        if (!account)
            CountUnknownToken(address);
        return account;
    } catch (const FunctionsError&) {
        return std::nullopt;
    }
}

bool ServerRoutes::DefersLookup(std::string_view address, std::string_view token) const {
    // As RefusesTokens, nothing is asked while the address is within its allowance; a token that the service did not
    // issue is refused rather than held.
    if (token.empty() || !_unknownTokens.Spent(address) || !_endpoint.Issued(token) || _endpoint.KnownLive(token))
        return false;
    if (_metrics)
        ++_metrics->TokenLookupsDeferred;
    return true;
}

bool ServerRoutes::DefersLookup(std::string_view method, std::string_view target, std::string_view token,
                                std::string_view address) const {
    return method == "POST" && SplitTarget(target).first != Wire::SignIn && DefersLookup(address, token);
}

ServerRoutes::HeadCheck ServerRoutes::CheckHead(std::string_view method, std::string_view target,
                                                std::string_view token, std::string_view address) const {
    const auto [path, query] = SplitTarget(target);
    if (method != "POST" || !ActsForAnAccount(path, query))
        return {};
    const auto start = std::chrono::steady_clock::now();
    HeadCheck check{.Refusal = RefusedForTokens(method, path, token, address)};
    if (!check.Refusal) {
        try {
            check.Account = _endpoint.CallerAccount(token);
            if (check.Account)
                return check;
            check.Refusal = RefusalAnswer(CallableStatusCode::Unauthenticated);
        } catch (const FunctionsError& error) {
            check.Refusal = RefusalAnswer(error.Code, 0, error.RetryAfterSeconds);
        }
        NoteToken(method, path, token, address, *check.Refusal);
    }
    Count(target, *check.Refusal, start);
    return check;
}

void ServerRoutes::CountUnread(std::string_view target, const HttpAnswer& answer) const {
    Count(target, answer, std::chrono::steady_clock::now());
}

void ServerRoutes::Count(std::string_view target, const HttpAnswer& answer,
                         std::chrono::steady_clock::time_point start) const {
    if (!_metrics)
        return;
    const auto [path, query] = SplitTarget(target);
    _metrics->CountCall(MetricName(path, query, answer.Status), answer.Status,
                        std::chrono::steady_clock::now() - start);
}

HttpAnswer ServerRoutes::Answer(std::string_view method, std::string_view path, std::string_view query,
                                std::string_view token, std::string body, std::string_view address) const {
    try {
        return Route(method, path, query, token, std::move(body), address);
    } catch (const AccountError& error) {
        return RefusalAnswer(error.Code, error.AccountCode, error.RetryAfterSeconds);
    } catch (const FunctionsError& error) {
        return RefusalAnswer(error.Code, 0, error.RetryAfterSeconds);
    } catch (const DataError&) {
        return RefusalAnswer(CallableStatusCode::InvalidArgument);
    } catch (const StoreOutage&) {
        // The store logs an outage once, when it begins.
        return RefusalAnswer(CallableStatusCode::Unavailable);
    } catch (const std::exception&) {
        // The service should have said what went wrong; the caller learns only that something did.
        LogServerFault(path);
        return RefusalAnswer(CallableStatusCode::Internal);
    }
}

HttpAnswer ServerRoutes::Probe(std::string_view path) const {
    if (path == Wire::NodeHealth)
        return {.Body = "ok\n", .ContentType = "text/plain"};
    if (path == Wire::NodeReady) {
        if (!_probes.Ready || _probes.Ready())
            return {.Body = "ready\n", .ContentType = "text/plain"};
        return {.Status = 503,
                .Body = "the database does not answer\n",
                .ContentType = "text/plain",
                .RetryAfterSeconds = OutageRetryAfterSeconds};
    }
    if (!_metrics)
        return RefusalAnswer(CallableStatusCode::NotFound);
    return {.Body = _metrics->Text(_probes), .ContentType = "text/plain; version=0.0.4; charset=utf-8"};
}

HttpAnswer ServerRoutes::Route(std::string_view method, std::string_view path, std::string_view query,
                               std::string_view token, std::string body, std::string_view address) const {
    if (method == "GET")
        return Get(path, query);
    if (method != "POST")
        return RefusalAnswer(CallableStatusCode::InvalidArgument);
    return Post(path, query, token, std::move(body), address);
}

HttpAnswer ServerRoutes::Get(std::string_view path, std::string_view query) const {
    if (path == Wire::NodeHealth || path == Wire::NodeReady || path == Wire::NodeMetrics)
        return Probe(path);
    if (path == Wire::Health)
        return {.Body = "ok", .ContentType = "text/plain"};
    if (path == Wire::Bundle) {
        const std::optional<std::string> uri = QueryParameter(query, "uri");
        if (!uri)
            return RefusalAnswer(CallableStatusCode::InvalidArgument);
        std::optional<std::string> bundle = _endpoint.Bundle(*uri);
        if (!bundle)
            return RefusalAnswer(CallableStatusCode::NotFound);
        return {.Body = std::move(*bundle), .ContentType = "application/octet-stream"};
    }
    if (path == Wire::RemoteValues)
        return JsonAnswer(_remoteValues ? _remoteValues() : _settings.Config.RemoteValues);
    return RefusalAnswer(CallableStatusCode::NotFound);
}

HttpAnswer ServerRoutes::Post(std::string_view path, std::string_view query, std::string_view token, std::string body,
                              std::string_view address) const {
    if (path.starts_with(Wire::CallPrefix)) {
        const std::string_view function = path.substr(Wire::CallPrefix.size());
        return {.Body = _endpoint.Call(function, body, token), .ContentType = "text/plain; charset=utf-8"};
    }
    if (path == Wire::SignIn) {
        auto request = ParseRecord<SignInRequest>(body, Wire::RequestFormat);
        request.Address = IsLoopback(address) ? "" : std::string(address);
        return JsonAnswer(_endpoint.SignIn(request));
    }
    if (path == Wire::Link)
        return JsonAnswer(_endpoint.Link(token, ParseRecord<SignInRequest>(body, Wire::RequestFormat)));
    if (path == Wire::Unlink)
        return JsonAnswer(
            _endpoint.Unlink(token, ParseRecord<Wire::UnlinkRequest>(body, Wire::RequestFormat).Provider));
    if (path == Wire::Reload)
        return JsonAnswer(Wire::ReloadAnswer{_endpoint.Reload(token)});
    if (path == Wire::SignOut) {
        _endpoint.SignOut(token);
        return {.Body = "{}"};
    }
    if (path == Wire::Database)
        return Database(query, token, std::move(body));
    if (path == Wire::Document) {
        const std::optional<std::string> at = QueryParameter(query, "path");
        if (!at)
            return RefusalAnswer(CallableStatusCode::InvalidArgument);
        return JsonAnswer(Wire::DocumentAnswer{_endpoint.GetDocument(*at, token)});
    }
    return RefusalAnswer(CallableStatusCode::NotFound);
}

HttpAnswer ServerRoutes::Database(std::string_view query, std::string_view token, std::string body) const {
    const std::optional<std::string> verb = QueryParameter(query, "verb");
    const std::optional<std::string> at = QueryParameter(query, "path");
    if (!verb || !at)
        return RefusalAnswer(CallableStatusCode::InvalidArgument);
    DatabaseRequest request{.Path = *at};
    try {
        SetFromText(request.Verb, *verb);
    } catch (const std::exception&) {
        return RefusalAnswer(CallableStatusCode::InvalidArgument);
    }
    if (request.Verb == DatabaseVerb::Set || request.Verb == DatabaseVerb::Push)
        request.Value = std::move(body);
    return JsonAnswer(_endpoint.Database(request, token));
}

} // namespace brackwold
