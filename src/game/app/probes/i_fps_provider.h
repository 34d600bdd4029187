#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Frames a second: of the last frame, and over the last thirty.
class IFPSProvider {
public:
    virtual ~IFPSProvider() = default;

    virtual const ReactiveProperty<int>& CurrentFps() const = 0;
    /// Zero until thirty frames have been measured.
    virtual int MinFps() const = 0;
    virtual int MaxFps() const = 0;
    virtual int AverageFps() const = 0;
};

} // namespace brackwold
