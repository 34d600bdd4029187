#pragma once

#include "base/inject/inject.h"
#include "base/records/serialization.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"

namespace brackwold {

class ICloudSdkService;
class IEnvironmentProvider;
class ILogger;
class IPlatformProvider;
class ISignInRenewal;

/// How one of the backend's functions is called.
struct BackendOperation {
    const char* Function;
    int Version = 1;
    /// In real time.
    float TimeoutSeconds = 15;
    /// Addresses the production backend even from a debug build.
    bool UseProduction = false;
    /// The answer comes as the base64 of gzipped JSON.
    bool IsCompressed = false;
};

/// The frame around every remote call: it wraps the request, bounds the wait, and turns whatever happens into a result.
class BackendCaller : public TaskOwner {
public:
    BackendCaller();

    /// The content is the JSON of the request, if the function takes one.
    template <typename Response>
    Task<BackendResult<Response>> Call(BackendOperation operation, std::optional<std::string> content,
                                       CancellationToken token) {
        const BackendResult<std::string> call = co_await CallMethod(operation, std::move(content), token);
        if (!call.Success())
            co_return static_cast<const BackendStatus&>(call);
        try {
            auto response = ParseRecord<BackendResponseDTO<Response>>(Unpack(operation, call.Data));
            if (response.Success)
                co_return BackendResult<Response>::CreateSuccess(std::move(response.Data));
            co_return Refusal(operation, response.Error, response.ErrorCode);
        } catch (const DataError& error) {
            co_return Unreadable(operation, error.what());
        }
    }

private:
    Task<BackendResult<std::string>> CallMethod(BackendOperation operation, std::optional<std::string> content,
                                                CancellationToken token);
    /// The sign-in client holds a user, whose token the next call carries.
    bool IsSignedIn() const;
    std::string GenerateRequestData(const BackendOperation& operation, std::optional<std::string> content) const;
    static std::string Unpack(const BackendOperation& operation, const std::string& answer);
    BackendStatus Refusal(const BackendOperation& operation, const std::string& error, int code) const;
    BackendStatus Unreadable(const BackendOperation& operation, const std::string& problem) const;

    ILogger& _logger = Inject();
    ICloudSdkService& _cloud = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const IPlatformProvider& _platform = Inject();
    ISignInRenewal& _renewal = Inject();
};

} // namespace brackwold
