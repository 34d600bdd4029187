#pragma once

#include "backend/protocol/backend_messages.h"

#include <string>
#include <utility>

namespace brackwold {

NAMED_ENUM(BackendResultType, Success, FunctionsErrorCode, Timeout, BackendErrorCode, DeserializationError,
           UnhandledException = 100);

/// The backend could not be reached, or did not answer in time: a condition of the network, which the player is shown
/// and the log holds as a warning, where any other refusal is a fault.
inline bool IsOutage(CallableStatusCode code) {
    return code == CallableStatusCode::Unavailable || code == CallableStatusCode::DeadlineExceeded;
}

/// The backend took the request but not now: a rate of its own (an account's calls of a minute, the accounts that one
/// address makes in an hour, a chat's lines) is used up until the wait that it gave. As an outage, no fault of the
/// game's. A request larger than a bound is refused without a wait, since none would let it in: that stays a fault.
inline bool IsRefusedForNow(CallableStatusCode code, int retryAfterSeconds) {
    return code == CallableStatusCode::ResourceExhausted && retryAfterSeconds > 0;
}

/// How a remote call ended.
struct BackendStatus {
    static constexpr int NoErrorCode = -1;

    BackendResultType ResultType = BackendResultType::Success;
    std::string ErrorMessage;
    /// A CallableStatusCode or one of BackendResponseCodes, as the result type says.
    int ErrorCode = NoErrorCode;
    /// For a FunctionsErrorCode: the seconds that the backend asked the client to wait; 0 when it asked for none.
    int RetryAfterSeconds = 0;

    bool Success() const { return ResultType == BackendResultType::Success; }
    /// The backend could not be reached or did not answer in time: a condition of the network, not a fault.
    bool IsOutage() const {
        return ResultType == BackendResultType::Timeout ||
               (ResultType == BackendResultType::FunctionsErrorCode &&
                brackwold::IsOutage(static_cast<CallableStatusCode>(ErrorCode)));
    }
    /// A rate of the backend's used up until the wait that it gave.
    bool IsRefusedForNow() const {
        return ResultType == BackendResultType::FunctionsErrorCode &&
               brackwold::IsRefusedForNow(static_cast<CallableStatusCode>(ErrorCode), RetryAfterSeconds);
    }
    /// The service's answer for now, and no fault of the game's: what fails so is logged as a warning, and anything
    /// else that fails as an error.
    bool IsServiceAnswer() const { return IsOutage() || IsRefusedForNow(); }

    static BackendStatus CreateFunctionsError(CallableStatusCode code, int retryAfterSeconds = 0) {
        return {BackendResultType::FunctionsErrorCode, fmt::format("Functions Error Code: {}", code),
                static_cast<int>(code), retryAfterSeconds};
    }
    static BackendStatus CreateTimeout() { return {BackendResultType::Timeout, "Timeout"}; }
    static BackendStatus CreateBackendErrorCode(std::string message, int code) {
        return {BackendResultType::BackendErrorCode, std::move(message), code};
    }
    static BackendStatus CreateDeserializationError(std::string message) {
        return {BackendResultType::DeserializationError, std::move(message)};
    }
    static BackendStatus CreateException(std::string message) {
        return {BackendResultType::UnhandledException, std::move(message)};
    }
};

/// The outcome of a remote call. A failure is a value and never an exception.
template <typename T = EmptyResponse>
struct BackendResult : BackendStatus {
    /// Empty unless the call succeeded.
    T Data{};

    BackendResult(BackendStatus status = {}) : BackendStatus(std::move(status)) {}

    static BackendResult CreateSuccess(T data) {
        BackendResult result;
        result.Data = std::move(data);
        return result;
    }
};

} // namespace brackwold
