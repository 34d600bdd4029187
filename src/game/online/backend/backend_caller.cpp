#include "game/online/backend/backend_caller.h"

#include "backend/protocol/backend_paths.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/online/auth/i_sign_in_renewal.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

namespace brackwold {
BackendCaller::BackendCaller() {
    _logger.SetTag("BackendService").SetEnabled(true);
}

Task<BackendResult<std::string>>
BackendCaller::CallMethod(BackendOperation operation, std::optional<std::string> content, CancellationToken token) {
    const std::string request = GenerateRequestData(operation, std::move(content));
    // A refusal for want of a sign-in, while the player is signed in, means that the backend ended the sign-in: the
    // call goes once more after a new one.
    for (bool mayRenew = true;; mayRenew = false) {
        const auto deadline = CancellationTokenSource::CreateLinked({token});
        CancelAfter(deadline, operation.TimeoutSeconds);
        const bool wentOutSignedIn = IsSignedIn();
        try {
            IFunctionsClient* client = _cloud.Functions();
            if (!client)
                throw std::runtime_error("There is no functions client");
            std::string answer = co_await WithCancellation(client->Call(operation.Function, request), deadline.Token());
            token.ThrowIfCancellationRequested();
            co_return BackendResult<std::string>::CreateSuccess(std::move(answer));
        } catch (const OperationCanceled&) {
            token.ThrowIfCancellationRequested();
            co_return BackendStatus::CreateTimeout();
        } catch (const FunctionsError& error) {
            token.ThrowIfCancellationRequested();
            // The player signed out while the call was on its way, and the node heard of it first: the refusal
            // answers the player's own step, and a call that went out without a sign-in stays its caller's fault.
            if (error.Code == CallableStatusCode::Unauthenticated && wentOutSignedIn &&
                _renewal.IsSignedOutByPlayer()) {
                _logger.Log("Function {} | Signed out while the call was under way", operation.Function);
                co_return BackendStatus::CreateFunctionsError(error.Code);
            }
            if (!mayRenew || error.Code != CallableStatusCode::Unauthenticated) {
                // An outage, or a rate of the service's that the player's pace met (the account's calls of a minute,
                // a second report of one player within a day), is the service's answer and no fault of the game's:
                // the caller tells the player. A request larger than a bound, which no wait lets in, is one. So is
                // a refusal of the token that the renewal has just given: the service refuses its own tokens for now.
                const BackendStatus status = BackendStatus::CreateFunctionsError(error.Code, error.RetryAfterSeconds);
                const bool refusedItsOwn = error.Code == CallableStatusCode::Unauthenticated && wentOutSignedIn;
                if (status.IsServiceAnswer() || refusedItsOwn)
                    _logger.Warning("Function {} | Functions Error: {}", operation.Function, error.Code);
                else
                    _logger.Error("Function {} | Functions Error: {}", operation.Function, error.Code);
                co_return status;
            }
        } catch (const std::exception& error) {
            token.ThrowIfCancellationRequested();
            _logger.Error("Function {} | Unhandled Exception: {}", operation.Function, error.what());
            co_return BackendStatus::CreateException(error.what());
        }
        if (!co_await WithCancellation(_renewal.RenewSignIn(), token)) {
            if (_renewal.IsHeldBack())
                _logger.Warning("Function {} | Functions Error: {}", operation.Function,
                                CallableStatusCode::Unauthenticated);
            else
                _logger.Error("Function {} | Functions Error: {}", operation.Function,
                              CallableStatusCode::Unauthenticated);
            co_return BackendStatus::CreateFunctionsError(CallableStatusCode::Unauthenticated);
        }
    }
}

bool BackendCaller::IsSignedIn() const {
    const ISignInClient* client = _cloud.SignIn();
    return client && client->CurrentUser();
}

std::string BackendCaller::GenerateRequestData(const BackendOperation& operation,
                                               std::optional<std::string> content) const {
    const bool isDevelopment = _environment.IsDebugBuild() && !operation.UseProduction;
    const char* platform = _platform.IsAndroid() ? "android" : _platform.IsIos() ? "ios" : "editor";
    return Serialize(
        BackendRequest{operation.Version, RealtimeDbKeys::GetEnvironment(isDevelopment), platform, std::move(content)});
}

std::string BackendCaller::Unpack(const BackendOperation& operation, const std::string& answer) {
    if (!operation.IsCompressed)
        return answer;
    std::optional<std::string> text = Gunzip(FromBase64(answer).value_or(""));
    if (!text)
        throw DataError({}, {}, "the answer is not the base64 of gzipped text");
    return *std::move(text);
}

BackendStatus BackendCaller::Refusal(const BackendOperation& operation, const std::string& error, int code) const {
    if (code == 0) {
        const std::string message = fmt::format("Function {} | Backend Error: {}", operation.Function, error);
        _logger.Error("{}", message);
        return BackendStatus::CreateException(message);
    }
    const std::string reason = error.empty() ? fmt::format("Backend Error Code: {}", code) : error;
    return BackendStatus::CreateBackendErrorCode(fmt::format("Function {} | {}", operation.Function, reason), code);
}

BackendStatus BackendCaller::Unreadable(const BackendOperation& operation, const std::string& problem) const {
    _logger.Error("Function {} | Deserialization Error: {}", operation.Function, problem);
    return BackendStatus::CreateDeserializationError(problem);
}

} // namespace brackwold
