#pragma once

#include "backend/protocol/server_settings.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"

#include <optional>

namespace brackwold {

/// The server's settings. Each is empty until an answer has carried it.
class IBackendModel {
public:
    virtual ~IBackendModel() = default;

    virtual const ReactiveProperty<std::optional<brackwold::TimeLimitedEventDto>>& TimeLimitedEventDto() const = 0;
    virtual const ReactiveProperty<std::optional<ReleaseDto>>& Release() const = 0;
    virtual const ReactiveProperty<std::optional<DateTimeOffset>>& LastAchievementsSyncTime() const = 0;

    /// Fetches the settings and the server time, or joins the fetch under way. True when it succeeded.
    virtual Task<bool> GetServerSettings() = 0;
    void TryUpdateServerConfig() { GetServerSettings().Forget(); }
};

/// Lets a developer stand in for the server.
class ICheatBackendModel {
public:
    virtual ~ICheatBackendModel() = default;

    /// Publishes the local event, if it is in use.
    virtual void SetTimeLimitedEventLocal() = 0;
    /// Puts the event in use, without publishing it.
    virtual void LoadLocalTimeLimitedEvent(TimeLimitedEventDto event) = 0;
    virtual bool UseLocalDto() const = 0;
    virtual void SetUseLocalDto(bool value) = 0;
    /// While set, answers leave the stored server time alone.
    virtual bool OverrideServerTime() const = 0;
    virtual void SetOverrideServerTime(bool value) = 0;
};

} // namespace brackwold
