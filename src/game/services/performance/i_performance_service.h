#pragma once

namespace brackwold {

/// Says whether to spare a slow device the effects that are only ornament.
class IPerformanceService {
public:
    virtual ~IPerformanceService() = default;

    virtual bool PerformanceModeEnabled() const = 0;
    virtual void SetPerformanceModeEnabled(bool isEnabled) = 0;
};

} // namespace brackwold
