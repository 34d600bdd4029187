/*
 * Declares one button for each listed vibration type, labelled from the enum's name, such as
 * "Vibrate Pop".
 */
#include "game/devtools/containers/vibration_cheat_container.h"

#include "game/app/vibration/i_vibration_service.h"

namespace brackwold {

VibrationCheatContainer::VibrationCheatContainer() {
    int sort = 10;
    // Sort numbers run from 10 to 13 in list order; each action captures its own copy of the type.
    for (const VibrationType type :
         {VibrationType::Default, VibrationType::Nope, VibrationType::Peek, VibrationType::Pop})
        AddMethod("Vibrate " + std::string(EnumName(type)), [this, type] { _vibration.Vibrate(type); }, sort++);
}

} // namespace brackwold
