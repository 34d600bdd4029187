#include "engine/device/crashes/forced_crash.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace brackwold {

namespace {

// Each fault comes from a function of its own, so that its report's top frame names it. None may be inlined away, and
// the undefined-behaviour sanitizer must let the first two happen, as it would otherwise end the process itself.

[[gnu::noinline, clang::no_sanitize("undefined")]] void WriteThroughNull() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

[[gnu::noinline, clang::no_sanitize("undefined")]] void DivideIntegerByZero() {
    volatile int zero = 0;
    volatile int one = 1;
    // x86 traps on an integer division by zero: SIGFPE.
    volatile int result = one / zero;
    static_cast<void>(result);
}

[[gnu::noinline]] void ExecuteIllegalInstruction() {
    __builtin_trap();
}

[[gnu::noinline]] void ThrowPastEveryHandler() {
    throw std::runtime_error("Forced crash: an exception that nothing catches");
}

} // namespace

void ForceCrash(ForcedCrashKind kind) {
    switch (kind) {
    case ForcedCrashKind::AccessViolation: WriteThroughNull(); break;
    case ForcedCrashKind::Abort: std::abort();
    case ForcedCrashKind::DivideByZero: DivideIntegerByZero(); break;
    // A bus error needs a mapping that a file no longer backs, which no desktop build makes on purpose.
    case ForcedCrashKind::BusError: std::raise(SIGBUS); break;
    case ForcedCrashKind::IllegalInstruction: ExecuteIllegalInstruction(); break;
    // The game's own frames catch what their handlers throw, so the exception goes where nothing does: a thread of
    // its own, whose end it would be.
    case ForcedCrashKind::UncaughtException: std::thread(ThrowPastEveryHandler).join(); break;
    }
    // A signal that the process ignores, or that a debugger swallowed.
    std::abort();
}

} // namespace brackwold
