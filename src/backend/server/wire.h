#pragma once

#include "backend/i_backend_endpoint.h"
#include "base/records/json_format.h"

#include <optional>
#include <string>

// What the shared server and its clients say to each other. Every call is an HTTP request below /v1; listeners share
// one WebSocket. A refusal is an HTTP error whose body is a WireError.
namespace brackwold::Wire {

inline constexpr JsonFormat Format = JsonFormat::Wire();
/// As a node reads what a client sends: each value of its declared kind.
inline constexpr JsonFormat RequestFormat = JsonFormat::Request();

/// POST, the body a BackendRequest; the answer is the function's text.
inline constexpr std::string_view CallPrefix = "/v1/call/";
/// POST, the body a SignInRequest; the answer a SignInAnswer.
inline constexpr std::string_view SignIn = "/v1/sign-in";
inline constexpr std::string_view Link = "/v1/link";
/// POST, the body an UnlinkRequest.
inline constexpr std::string_view Unlink = "/v1/unlink";
/// POST; the answer a ReloadAnswer.
inline constexpr std::string_view Reload = "/v1/reload";
inline constexpr std::string_view SignOut = "/v1/sign-out";
/// POST ?verb=Set&path=P, the body the value's JSON text for Set and Push; the answer a DatabaseAnswer.
inline constexpr std::string_view Database = "/v1/database";
/// POST ?path=P; the answer a DocumentAnswer.
inline constexpr std::string_view Document = "/v1/document";
/// GET ?uri=U; the answer the bundle's bytes.
inline constexpr std::string_view Bundle = "/v1/bundle";
/// GET; the answer the remote values as one JSON object of texts.
inline constexpr std::string_view RemoteValues = "/v1/remote-values";
/// GET; answers "ok" while the node serves.
inline constexpr std::string_view Health = "/v1/health";
/// GET, for operators: "ok" while the node lives; "ready" while its database answers too, else 503; its counts in the
/// Prometheus text format.
inline constexpr std::string_view NodeHealth = "/health";
inline constexpr std::string_view NodeReady = "/ready";
inline constexpr std::string_view NodeMetrics = "/metrics";
/// GET with a WebSocket upgrade: ListenMessage in, SnapshotMessage out.
inline constexpr std::string_view Listen = "/v1/listen";

struct WireError {
    CallableStatusCode Status = CallableStatusCode::Unknown;
    /// For sign-in: 6, 8 or 10, else 0.
    int AccountCode = 0;
    RECORD(WireError, Status, AccountCode);
};

struct UnlinkRequest {
    std::string Provider;
    RECORD(UnlinkRequest, Provider);
};

struct ReloadAnswer {
    /// None once the account is gone.
    std::optional<SignInAnswer> User;
    RECORD(ReloadAnswer, User);
};

struct DocumentAnswer {
    std::optional<std::string> Json;
    RECORD(DocumentAnswer, Json);
};

NAMED_ENUM(ListenOp, Listen, Unlisten);

/// Starts or ends one listener. The client picks the ids; each message carries the token, so that one socket outlives
/// a change of account.
struct ListenMessage {
    ListenOp Op = ListenOp::Listen;
    long long Id = 0;
    std::string Token;
    ListenTarget Target;
    RECORD(ListenMessage, Op, Id, Token, Target);
};

/// The whole result of a listener; one with an error is its last.
struct SnapshotMessage {
    long long Id = 0;
    std::optional<std::string> Json;
    CallableStatusCode Error = CallableStatusCode::None;
    RECORD(SnapshotMessage, Id, Json, Error);
};

/// The HTTP status that goes with a refusal, and with the wait in seconds that it asks of the client (the
/// Retry-After header); the client reads the code from the body.
int HttpStatusOf(CallableStatusCode code, int retryAfterSeconds = 0);

} // namespace brackwold::Wire
