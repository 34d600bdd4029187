/*
 * Reads the text of a crash report back into a record, and turns the raw addresses in it into
 * readable lines. Parse goes through the text line by line, as a key and a value, until the memory
 * map begins, which it keeps as text. Symbolize later splits that map into modules, gives their
 * files to libdwfl and asks it for the function and source line at each address. It needs Frames
 * and Maps, and the Executable fields to tell whether the game's file is still the one that
 * crashed. An address that libdwfl cannot name falls back to module and offset, then to the bare
 * number.
 */
#include "engine/device/crashes/fatal_crash_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <fmt/format.h>
#include <sys/stat.h>

namespace brackwold {

namespace {

// Takes the number with or without its prefix, but the whole text must be digits: "0x1f" gives 31,
// while "1fz" and an empty text give none.
std::optional<std::uint64_t> HexNumber(std::string_view text) {
    // from_chars does not accept the prefix in base 16 and would stop after the zero.
    if (text.starts_with("0x"))
        text.remove_prefix(2);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A name that the demangler rejects comes back as it is. The demangler's buffer comes from malloc,
// so it must be released with free.
std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

/// One file's executable mapping: where its first byte was loaded, and the range of its code.
struct Module {
    std::string Path;
    std::uint64_t Base = 0;
    std::uint64_t Start = 0;
    std::uint64_t End = 0;
};

/// The lines of /proc/self/maps: "start-end perms offset dev inode path".
std::vector<Module> Modules(std::string_view maps) {
    // A file is usually mapped in several pieces, one line each; keying by path merges them into
    // one module.
    std::map<std::string, Module> byPath;
    for (std::string_view rest = maps; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::vector<std::string_view> fields;
        for (std::size_t at = 0; at < line.size() && fields.size() < 6;) {
            // The sixth field is the path and runs to the end of the line, as it may hold spaces.
            const std::size_t next = fields.size() == 5 ? line.size() : line.find(' ', at);
            fields.push_back(line.substr(at, next - at));
            at = line.find_first_not_of(' ', next);
            if (at == std::string_view::npos)
                break;
        }
        // Leaves out anonymous memory and entries such as [stack], which have no file to read
        // symbols from.
        if (fields.size() < 6 || !fields[5].starts_with("/"))
            continue;
        const std::size_t dash = fields[0].find('-');
        const std::optional<std::uint64_t> start = HexNumber(fields[0].substr(0, dash));
        const std::optional<std::uint64_t> stop =
            dash == std::string_view::npos ? std::nullopt : HexNumber(fields[0].substr(dash + 1));
        const std::optional<std::uint64_t> offset = HexNumber(fields[2]);
        if (!start || !stop || !offset)
            continue;
        Module& module = byPath[std::string(fields[5])];
        if (module.Path.empty()) {
            module.Path = std::string(fields[5]);
            // The first mapping seen sets the base. One that starts at 0x5000 with offset 0x1000
            // puts the file's first byte at 0x4000.
            module.Base = *start - *offset;
            module.Start = *start;
        }
        // Later mappings of the file widen the range whatever their permissions, and leave the
        // base alone.
        module.Start = std::min(module.Start, *start);
        module.End = std::max(module.End, *stop);
    }
    std::vector<Module> modules;
    modules.reserve(byPath.size());
    for (auto& [path, module] : byPath)
        modules.push_back(std::move(module));
    return modules;
}

/// "src/game/x.cpp" out of the whole path of a file of the game's sources.
/// The frames between a fault and its report: the handler's, and the runtime's as it ends an uncaught exception.
bool IsMachinery(std::string_view frame) {
    // A sanitizer's stand-in for backtrace comes first under the sanitizers.
    constexpr std::string_view Machinery[] = {"interceptor_backtrace",
                                              "(anonymous namespace)::WriteReport",
                                              "(anonymous namespace)::OnTerminate",
                                              "(anonymous namespace)::OnSignal",
                                              "libstdc++",
                                              "std::terminate",
                                              "__cxa_",
                                              "__clang_call_terminate",
                                              "_Unwind",
                                              "__gxx_personality"};
    // A part may stand anywhere in the line, so "libstdc++" also matches a frame that has no
    // symbol and reads "libstdc++.so.6+0x1234".
    return std::ranges::any_of(Machinery, [&](std::string_view part) { return frame.find(part) != frame.npos; });
}

std::string ShortPath(std::string_view path) {
    // The last "/src/" counts: "/work/src/lib/src/a.cpp" becomes "src/a.cpp". A path without one
    // is kept whole.
    if (const std::size_t source = path.rfind("/src/"); source != std::string_view::npos)
        return std::string(path.substr(source + 1));
    return std::string(path);
}

} // namespace

std::optional<FatalCrashFile> FatalCrashFile::Parse(std::string_view text) {
    // The line break is part of the match, so the search for it below cannot fail.
    if (!text.starts_with("brackwold-crash 1\n"))
        return std::nullopt;
    FatalCrashFile report;
    bool inMaps = false;
    for (std::string_view rest = text.substr(text.find('\n') + 1); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // A last line with no line break was being written when the process ended: it may be cut anywhere.
        if (end == std::string_view::npos)
            break;
        const std::string_view line = rest.substr(0, end);
        rest = rest.substr(end + 1);
        // Once the map has begun, its lines are no longer looked at as keys; only "end" is
        // special, and it alone marks the report as whole.
        if (inMaps) {
            if (line == "end") {
                report.IsWhole = true;
                break;
            }
            report.Maps.append(line).append("\n");
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
        if (key == "time")
            std::from_chars(value.data(), value.data() + value.size(), report.TimeMs);
        else if (key == "signal")
            report.Signal = std::string(value);
        else if (key == "exception")
            report.ExceptionType = value.empty() ? "" : Demangled(std::string(value).c_str());
        else if (key == "message")
            report.Message = std::string(value);
        else if (key == "build")
            report.Build = std::string(value);
        else if (key == "user")
            report.UserId = std::string(value);
        else if (key == "pc" || key == "frame") {
            // Addresses keep the order of the file, which Symbolize relies on. One that cannot be
            // read is dropped.
            if (const std::optional<std::uint64_t> address = HexNumber(value))
                report.Frames.push_back(*address);
        } else if (key == "crumb")
            report.Breadcrumbs.emplace_back(value);
        else if (key == "executable") {
            // "size time path", the path last as it may hold spaces.
            const std::size_t first = value.find(' ');
            const std::size_t second = first == std::string_view::npos ? first : value.find(' ', first + 1);
            // Without both spaces the three fields keep their defaults.
            if (second != std::string_view::npos) {
                std::from_chars(value.data(), value.data() + first, report.ExecutableSize);
                std::from_chars(value.data() + first + 1, value.data() + second, report.ExecutableTime);
                report.Executable = std::string(value.substr(second + 1));
            }
        } else if (key == "maps")
            inMaps = true;
    }
    // A report cut short is still returned, with what was read so far and IsWhole false.
    return report;
}

std::vector<std::string> FatalCrashFile::Symbolize() const {
    const std::vector<Module> modules = Modules(Maps);
    // Static because libdwfl keeps a pointer to the callbacks for as long as the session lives.
    static const Dwfl_Callbacks callbacks = {
        .find_elf = nullptr,
        .find_debuginfo = dwfl_standard_find_debuginfo,
        .section_address = dwfl_offline_section_address,
        .debuginfo_path = nullptr,
    };
    // May be null if libdwfl cannot start; every frame then takes the fallback below.
    const std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&callbacks), &dwfl_end);
    // The executable of the crash, if it is still the same file; libraries of the system are taken as they are.
    const auto unchanged = [this](const std::string& path) {
        if (path != Executable)
            return true;
        struct stat file{};
        // The same size and whole-second modification time that the report's "executable" line
        // holds. If either differs, the file is not given to libdwfl, and its frames show as
        // module and offset instead of wrong function names.
        return stat(path.c_str(), &file) == 0 && file.st_size == ExecutableSize &&
               file.st_mtim.tv_sec == ExecutableTime;
    };
    if (dwfl) {
        // Modules are reported between begin and end, and addresses can be looked up only after
        // the end.
        dwfl_report_begin(dwfl.get());
        for (const Module& module : modules)
            if (unchanged(module.Path))
                dwfl_report_elf(dwfl.get(), module.Path.c_str(), module.Path.c_str(), -1, module.Base, false);
        dwfl_report_end(dwfl.get(), nullptr, nullptr);
    }

    std::vector<std::string> lines;
    for (std::size_t index = 0; index < Frames.size(); ++index) {
        // A return address lies past its call, and may be past its function too: the call is a byte before it.
        const std::uint64_t address = Frames[index] - (index > 0 ? 1 : 0);
        Dwfl_Module* found = dwfl ? dwfl_addrmodule(dwfl.get(), address) : nullptr;
        const char* name = found ? dwfl_module_addrname(found, address) : nullptr;
        if (name) {
            std::string line = Demangled(name);
            int number = 0;
            // Without line information the function's name stands alone.
            if (Dwfl_Line* source = dwfl_module_getsrc(found, address)) {
                if (const char* file = dwfl_lineinfo(source, nullptr, &number, nullptr, nullptr, nullptr))
                    line += fmt::format(" at {}:{}", ShortPath(file), number);
            }
            lines.push_back(std::move(line));
            continue;
        }
        // End is exclusive. Modules that were not given to libdwfl are still in this list, so
        // their frames get a file name at least.
        const auto module = std::ranges::find_if(
            modules, [&](const Module& candidate) { return address >= candidate.Start && address < candidate.End; });
        // The offset is taken from the recorded address, not the one moved back by a byte: 0x5234
        // in a module based at 0x4000 prints as +0x1234.
        if (module != modules.end())
            lines.push_back(fmt::format("{}+0x{:x}", std::filesystem::path(module->Path).filename().string(),
                                        Frames[index] - module->Base));
        else
            lines.push_back(fmt::format("0x{:x}", Frames[index]));
    }
    // Only the run at the top is cut; a matching frame further down, below one of the game's,
    // stays.
    const auto first = std::ranges::find_if_not(lines, IsMachinery);
    // If all the lines match, none is removed, so that the report does not end up with no frames.
    lines.erase(lines.begin(), first == lines.end() ? lines.begin() : first);
    return lines;
}

} // namespace brackwold
