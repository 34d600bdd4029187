/*
 * Declares a container whose work is all in its constructor; the buttons made there call the
 * injected vibration service.
 */
#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class IVibrationService;

/// One test vibration for each kind.
class VibrationCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Vibration";

    VibrationCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    IVibrationService& _vibration = Inject();
};

} // namespace brackwold
