#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/online/cloud/i_cloud_clients.h"

#include <string>

namespace brackwold {

/// Carries calls to the backend's functions. An answer never arrives in the frame of its call.
class IFunctionsClient {
public:
    virtual ~IFunctionsClient() = default;

    /// Fails with FunctionsError. The call takes effect even if nobody waits for it any more.
    virtual Task<std::string> Call(std::string name, std::string request) = 0;
};

/// Fetches the values that the operators have set.
class IRemoteConfigClient {
public:
    using Values = OrderedDictionary<std::string, std::string>;

    virtual ~IRemoteConfigClient() = default;

    virtual Task<Values> Fetch() = 0;
};

/// Keeps the faults that players meet, for the developers to read.
class ICrashReportClient {
public:
    virtual ~ICrashReportClient() = default;

    virtual void SetUserId(std::string id) = 0;
    /// A line that the next reports carry as what happened before them.
    virtual void Log(std::string line) = 0;
    /// A fault that did not end the game, with the calls that led to it, the innermost first.
    virtual void RecordException(std::string message, std::string stackTrace) = 0;
};

/// The game's one way to the backend. Its clients are null unless it is initialised.
class ICloudSdkService {
public:
    virtual ~ICloudSdkService() = default;

    virtual bool IsInitialized() const = 0;
    virtual IRealtimeDatabaseClient* Database() = 0;
    virtual ISignInClient* SignIn() = 0;
    virtual IRemoteConfigClient* RemoteConfig() = 0;
    virtual IFunctionsClient* Functions() = 0;
    virtual IDocumentStoreClient* DocumentStore() = 0;
    virtual ICrashReportClient* CrashReports() = 0;
    /// Whether the service answered when last asked. The game's own service always does; a shared server that could
    /// not be reached is out of reach until a request gets through again.
    virtual const ReactiveProperty<bool>& IsReachable() const = 0;
};

} // namespace brackwold
