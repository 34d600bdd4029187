#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The ways the developers' menu can end the game, one for each fault that the crash reports are to catch.
NAMED_ENUM(ForcedCrashKind, AccessViolation, Abort, DivideByZero, BusError, IllegalInstruction, UncaughtException);

/// Ends the process the way named, as a fault of the game's own code would; nothing is saved first.
[[noreturn]] void ForceCrash(ForcedCrashKind kind);

} // namespace brackwold
