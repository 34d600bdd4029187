#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(VibrationType, Default, Pop, Peek, Nope);

/// Short haptic patterns, behind the player's switch.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual void Vibrate(VibrationType type = VibrationType::Default) = 0;
    virtual bool VibrationEnabled() const = 0;
    /// Switching it on vibrates once.
    virtual void SetVibrationEnabled(bool isEnabled) = 0;
};

} // namespace brackwold
