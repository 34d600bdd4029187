/*
 * Lets callers such as the pause service ask about the build through an interface that the
 * platform class implements.
 */
#pragma once

#include "base/time/version.h"

namespace brackwold {

/// Facts about the build.
class IEnvironmentProvider {
public:
    virtual ~IEnvironmentProvider() = default;

    virtual bool IsDebugBuild() const = 0;
    virtual bool IsSandboxAnalytics() const = 0;
    virtual Version ClientVersion() const = 0;
};

} // namespace brackwold
