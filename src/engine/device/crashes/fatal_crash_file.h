#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// A report that FatalCrashRecorder wrote as the process ended, read at the next launch. A report that the handler
/// did not finish (a fault inside it, a full disk) is read as far as it goes.
struct FatalCrashFile {
    std::int64_t TimeMs = 0;
    /// "SIGSEGV"; empty for an exception that nothing caught.
    std::string Signal;
    /// The uncaught exception's type, demangled, and its message.
    std::string ExceptionType;
    std::string Message;
    std::string Build;
    std::string UserId;
    /// Where the fault happened, then the return addresses, innermost first.
    std::vector<std::uint64_t> Frames;
    std::vector<std::string> Breadcrumbs;
    /// The executable as it was when the game started, and the process's memory map as it ended.
    std::string Executable;
    std::int64_t ExecutableSize = -1;
    std::int64_t ExecutableTime = -1;
    std::string Maps;
    /// Whether the handler reached the report's end.
    bool IsWhole = false;

    /// None for a text that is no such report at all.
    static std::optional<FatalCrashFile> Parse(std::string_view text);

    /// One line a frame: "function at file:line", "function", or "module+0xOFFSET" where the module's symbols are
    /// not to be had (or its file changed since the crash). Reads the modules' symbols and debug information with
    /// libdw, which reads any ELF file by itself and so needs nothing of the process that crashed but its map.
    /// The frames of the recorder and of the runtime's ending of an uncaught exception, which come before the one
    /// that threw, are left out.
    std::vector<std::string> Symbolize() const;
};

} // namespace brackwold
