/*
 * Maps each pattern to one pulse length and sends it to the motor, if the stored preference and
 * the device both allow it.
 */
#include "game/app/vibration/vibration_service.h"

#include "engine/device/device_services.h"
#include "game/app/platform/preferences_manager.h"

#include <stdexcept>

namespace brackwold {

namespace {

double MillisecondsOf(VibrationType type) {
    switch (type) {
    case VibrationType::Default:
    case VibrationType::Pop: return 75;
    case VibrationType::Peek: return 100;
    case VibrationType::Nope: return 15;
    }
    // Reached only by a value outside the enumerators.
    throw std::out_of_range("type");
}

} // namespace

void VibrationService::Vibrate(VibrationType type) {
    if (VibrationEnabled() && _vibrator.CanVibrate())
        _vibrator.Vibrate(TimeSpan::FromMilliseconds(MillisecondsOf(type)));
}

bool VibrationService::VibrationEnabled() const {
    return _preferences.VibrationEnabled();
}

void VibrationService::SetVibrationEnabled(bool isEnabled) {
    // Read before the write, to tell switching on from staying on. The pulse comes after it
    // because `Vibrate` checks the stored value, which also keeps it silent when false is set
    // again.
    const bool wasEnabled = VibrationEnabled();
    _preferences.SetVibrationEnabled(isEnabled);
    if (!wasEnabled)
        Vibrate(VibrationType::Default);
}

} // namespace brackwold
