#pragma once

#include "backend/protocol/backend_messages.h"

#include <string>
#include <utility>

namespace brackwold {

NAMED_ENUM(BackendResultType, Success, FunctionsErrorCode, Timeout, BackendErrorCode, DeserializationError,
           UnhandledException = 100);

/// How a remote call ended.
struct BackendStatus {
    static constexpr int NoErrorCode = -1;

    BackendResultType ResultType = BackendResultType::Success;
    std::string ErrorMessage;
    /// A CallableStatusCode or one of BackendResponseCodes, as the result type says.
    int ErrorCode = NoErrorCode;

    bool Success() const { return ResultType == BackendResultType::Success; }
    /// The backend could not be reached or did not answer in time: a condition of the network, not a fault.
    bool IsOutage() const {
        const auto code = static_cast<CallableStatusCode>(ErrorCode);
        return ResultType == BackendResultType::Timeout ||
               (ResultType == BackendResultType::FunctionsErrorCode &&
                (code == CallableStatusCode::Unavailable || code == CallableStatusCode::DeadlineExceeded));
    }

    static BackendStatus CreateFunctionsError(CallableStatusCode code) {
        return {BackendResultType::FunctionsErrorCode, fmt::format("Functions Error Code: {}", code),
                static_cast<int>(code)};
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
