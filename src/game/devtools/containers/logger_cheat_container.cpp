/*
 * Binds one switch to the static TransientLogger::GlobalEnable, read and written in place, so no
 * copy can drift from it.
 */
#include "game/devtools/containers/logger_cheat_container.h"

#include "game/app/logging/transient_logger.h"

namespace brackwold {

LoggerCheatContainer::LoggerCheatContainer() {
    DeclareValue<bool>(
        "EnableLogs", [] { return TransientLogger::GlobalEnable; },
        [](bool isEnabled) { TransientLogger::GlobalEnable = isEnabled; }, 1);
}

} // namespace brackwold
