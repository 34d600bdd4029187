#include "engine/device/crashes/fatal_crash_recorder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

namespace brackwold {

namespace {

constexpr std::array Signals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
constexpr int MostFrames = 64;
/// Room for a handler on a stack that overflowed, and for the handler after it (a sanitizer's needs much).
constexpr std::size_t AlternateStackBytes = 256 * 1024;

/// Everything that the handler reads, made before any crash, so that it needs no allocation.
struct Recorder {
    bool Installed = false;
    char Folder[PATH_MAX] = {};
    /// The lines of the report's head that do not change: the build and the executable.
    char Head[PATH_MAX + 256] = {};
    std::size_t HeadBytes = 0;
    char UserId[FatalCrashRecorder::MaxUserIdBytes + 1] = {};
    char Breadcrumbs[FatalCrashRecorder::MaxBreadcrumbs][FatalCrashRecorder::MaxBreadcrumbBytes + 1] = {};
    /// How many were ever added; the ring holds the last of them.
    std::atomic<std::uint64_t> BreadcrumbCount = 0;
    std::array<struct sigaction, Signals.size()> Previous{};
    std::terminate_handler PreviousTerminate = nullptr;
    /// Set by the first handler to run, so that a second fault, or the abort that follows an uncaught exception,
    /// writes no second report.
    std::atomic<bool> Entered = false;
};

Recorder& State() {
    static Recorder recorder;
    return recorder;
}

alignas(16) char AlternateStack[AlternateStackBytes];

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

/// Writes to a file descriptor, from a handler: no allocation, no lock.
class RawWriter {
public:
    explicit RawWriter(int fd) : _fd(fd) {}

    void Text(const char* text, std::size_t bytes) {
        while (bytes > 0) {
            const ssize_t written = write(_fd, text, bytes);
            if (written <= 0) {
                if (written < 0 && errno == EINTR)
                    continue;
                return;
            }
            text += written;
            bytes -= static_cast<std::size_t>(written);
        }
    }
    void Text(const char* text) { Text(text, strlen(text)); }
    /// Up to the first line break, which would end the line early.
    void Line(const char* text) {
        const char* end = text;
        while (*end != '\0' && *end != '\n')
            ++end;
        Text(text, static_cast<std::size_t>(end - text));
    }
    void Decimal(std::int64_t number) {
        char digits[24];
        int count = 0;
        const bool negative = number < 0;
        auto value = static_cast<std::uint64_t>(negative ? -(number + 1) : number) + (negative ? 1 : 0);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        if (negative)
            Text("-", 1);
        while (count > 0)
            Text(&digits[--count], 1);
    }
    void Hex(std::uintptr_t number) {
        char digits[2 + sizeof(number) * 2];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[number & 0xf];
            number >>= 4;
        } while (number > 0);
        Text("0x", 2);
        while (count > 0)
            Text(&digits[--count], 1);
    }

private:
    int _fd;
};

std::int64_t NowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

/// Opens "fatal-<ms>-<pid>.txt" in the folder, from a handler.
int OpenReport(const Recorder& recorder, std::int64_t ms) {
    char path[PATH_MAX + 64];
    std::size_t length = strlen(recorder.Folder);
    if (length + 64 > sizeof(path))
        return -1;
    memcpy(path, recorder.Folder, length);
    const auto append = [&](const char* text) {
        const std::size_t bytes = strlen(text);
        memcpy(path + length, text, bytes);
        length += bytes;
    };
    const auto appendNumber = [&](std::int64_t number) {
        char digits[24];
        int count = 0;
        auto value = static_cast<std::uint64_t>(number < 0 ? 0 : number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (count > 0)
            path[length++] = digits[--count];
    };
    append("/fatal-");
    appendNumber(ms);
    append("-");
    appendNumber(getpid());
    append(".txt");
    path[length] = '\0';
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

/// The whole report. `pc` is where the fault happened, when the signal tells; `exceptionType` and `message` are an
/// uncaught exception's.
void WriteReport(int signal, std::uintptr_t pc, const char* exceptionType, const char* message) {
    Recorder& recorder = State();
    const std::int64_t ms = NowMilliseconds();
    const int fd = OpenReport(recorder, ms);
    if (fd < 0)
        return;
    RawWriter out(fd);
    out.Text("brackwold-crash 1\n");
    out.Text(recorder.Head, recorder.HeadBytes);
    out.Text("time ");
    out.Decimal(ms);
    out.Text("\nsignal ");
    out.Text(signal == 0 ? "" : SignalName(signal));
    out.Text("\nuser ");
    out.Line(recorder.UserId);
    out.Text("\n");
    if (exceptionType) {
        out.Text("exception ");
        out.Line(exceptionType);
        out.Text("\n");
    }
    if (message) {
        out.Text("message ");
        out.Line(message);
        out.Text("\n");
    }

    std::array<void*, MostFrames> frames{};
    const int count = backtrace(frames.data(), MostFrames);
    // The frames of the handler and of the signal's delivery come before the one that faulted.
    int first = 0;
    for (int i = 0; pc != 0 && i < count; ++i)
        if (reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]) == pc) {
            first = i;
            break;
        }
    if (pc != 0 && (first == 0 || reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(first)]) != pc)) {
        out.Text("pc ");
        out.Hex(pc);
        out.Text("\n");
    }
    for (int i = first; i < count; ++i) {
        out.Text("frame ");
        out.Hex(reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]));
        out.Text("\n");
    }

    const std::uint64_t added = recorder.BreadcrumbCount.load();
    const std::uint64_t kept = std::min<std::uint64_t>(added, FatalCrashRecorder::MaxBreadcrumbs);
    for (std::uint64_t i = added - kept; i < added; ++i) {
        out.Text("crumb ");
        out.Line(recorder.Breadcrumbs[i % FatalCrashRecorder::MaxBreadcrumbs]);
        out.Text("\n");
    }

    // Where each module lay, to find the functions by in the next launch.
    out.Text("maps\n");
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char buffer[4096];
        for (ssize_t bytes; (bytes = read(maps, buffer, sizeof(buffer))) > 0;)
            out.Text(buffer, static_cast<std::size_t>(bytes));
        close(maps);
    }
    out.Text("end\n");
    fsync(fd);
    close(fd);
}

std::uintptr_t FaultAddress(void* context) {
    if (!context)
        return 0;
    const auto* user = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(user->uc_mcontext.pc);
#else
    static_cast<void>(user);
    return 0;
#endif
}

void OnSignal(int signal, siginfo_t* info, void* context) {
    Recorder& recorder = State();
    if (!recorder.Entered.exchange(true))
        WriteReport(signal, FaultAddress(context), nullptr, nullptr);
    // The handler that was there before, or the default, takes the signal now.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        if (Signals[i] == signal)
            sigaction(signal, &recorder.Previous[i], nullptr);
    // A fault of an instruction happens again as the handler returns; a signal that was sent must be sent again.
    if (!info || info->si_code <= 0)
        raise(signal);
}

void OnTerminate() {
    Recorder& recorder = State();
    if (!recorder.Entered.exchange(true)) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        const char* message = nullptr;
        try {
            if (const std::exception_ptr current = std::current_exception())
                std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            message = exception.what();
        } catch (...) {
            // Not a std::exception: it has a type to report, and no message.
            message = nullptr;
        }
        WriteReport(0, 0, type ? type->name() : "", message);
    }
    if (recorder.PreviousTerminate)
        recorder.PreviousTerminate();
    std::abort();
}

void CopyInto(char* target, std::size_t room, std::string_view text) {
    const std::size_t bytes = std::min(room - 1, text.size());
    memcpy(target, text.data(), bytes);
    target[bytes] = '\0';
    // Each breadcrumb and id is one line of the report.
    std::replace(target, target + bytes, '\n', ' ');
}

} // namespace

void FatalCrashRecorder::Install(const std::filesystem::path& folder, std::string_view build) {
    Recorder& recorder = State();
    std::filesystem::create_directories(folder);
    CopyInto(recorder.Folder, sizeof(recorder.Folder), folder.string());
    // So that the next launch names no function from an executable that was built again meanwhile.
    std::string head = "build " + std::string(build) + "\n";
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    struct stat file{};
    if (!error && stat(executable.c_str(), &file) == 0)
        head += "executable " + std::to_string(file.st_size) + " " + std::to_string(file.st_mtim.tv_sec) + " " +
                executable.string() + "\n";
    CopyInto(recorder.Head, sizeof(recorder.Head), "");
    recorder.HeadBytes = std::min(head.size(), sizeof(recorder.Head) - 1);
    memcpy(recorder.Head, head.data(), recorder.HeadBytes);
    if (recorder.Installed)
        return;

    // The unwinder loads its library at its first use, which a handler must not be the one to do.
    std::array<void*, 4> warm{};
    backtrace(warm.data(), static_cast<int>(warm.size()));
    stack_t alternate{};
    alternate.ss_sp = AlternateStack;
    alternate.ss_size = sizeof(AlternateStack);
    sigaltstack(&alternate, nullptr);

    struct sigaction action{};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &action, &recorder.Previous[i]);
    recorder.PreviousTerminate = std::set_terminate(OnTerminate);
    recorder.Entered = false;
    recorder.Installed = true;
}

void FatalCrashRecorder::Uninstall() {
    Recorder& recorder = State();
    if (!recorder.Installed)
        return;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &recorder.Previous[i], nullptr);
    std::set_terminate(recorder.PreviousTerminate);
    recorder.Installed = false;
}

bool FatalCrashRecorder::IsInstalled() {
    return State().Installed;
}

void FatalCrashRecorder::SetUserId(std::string_view id) {
    CopyInto(State().UserId, sizeof(State().UserId), id);
}

void FatalCrashRecorder::AddBreadcrumb(std::string_view line) {
    Recorder& recorder = State();
    const std::uint64_t index = recorder.BreadcrumbCount.load();
    CopyInto(recorder.Breadcrumbs[index % MaxBreadcrumbs], MaxBreadcrumbBytes + 1, line);
    recorder.BreadcrumbCount.store(index + 1);
}

std::vector<std::string> FatalCrashRecorder::Breadcrumbs() {
    const Recorder& recorder = State();
    const std::uint64_t added = recorder.BreadcrumbCount.load();
    const std::uint64_t kept = std::min<std::uint64_t>(added, MaxBreadcrumbs);
    std::vector<std::string> lines;
    lines.reserve(kept);
    for (std::uint64_t i = added - kept; i < added; ++i)
        lines.emplace_back(recorder.Breadcrumbs[i % MaxBreadcrumbs]);
    return lines;
}

void FatalCrashRecorder::ClearBreadcrumbs() {
    State().BreadcrumbCount = 0;
}

} // namespace brackwold
