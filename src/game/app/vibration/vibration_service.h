#pragma once

#include "base/inject/inject.h"
#include "game/app/vibration/i_vibration_service.h"

namespace brackwold {

class IVibrator;
class PreferencesManager;

/// Turns the patterns into pulses of the device's motor.
class VibrationService final : public IVibrationService {
public:
    void Vibrate(VibrationType type) override;
    bool VibrationEnabled() const override;
    void SetVibrationEnabled(bool isEnabled) override;

private:
    IVibrator& _vibrator = Inject();
    PreferencesManager& _preferences = Inject();
};

} // namespace brackwold
