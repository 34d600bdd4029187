#include "backend/server/process_cpu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace brackwold {

namespace {

/// The fields of a process's stat after its name, or none when the process is gone.
std::optional<std::vector<std::string>> StatFields(const std::filesystem::path& path) {
    std::ifstream stat(path);
    if (!stat)
        return std::nullopt;
    return ReadStatFields(stat);
}

double Seconds(const std::string& ticks) {
    return std::atof(ticks.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

std::optional<std::vector<std::string>> ReadStatFields(std::ifstream& stat) {
    // One line. Read through the stream, which turns a failed read into its state: the file's own buffer throws when
    // the process ended after the file was opened ("No such process").
    std::string text;
    std::getline(stat, text);
    if (stat.bad())
        return std::nullopt;
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 > text.size())
        return std::nullopt;
    std::vector<std::string> fields;
    std::string field;
    for (const char c : text.substr(close + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    // The state, the parent, and on to the children's system time.
    if (fields.size() < 15)
        return std::nullopt;
    return fields;
}

std::optional<double> TreeCpuSeconds(int pid) {
    const std::optional<std::vector<std::string>> own = StatFields(fmt::format("/proc/{}/stat", pid));
    if (!own)
        return std::nullopt;
    // Its own user and system time, and its ended children's.
    double seconds = Seconds((*own)[11]) + Seconds((*own)[12]) + Seconds((*own)[13]) + Seconds((*own)[14]);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        const std::optional<std::vector<std::string>> child = StatFields(entry.path() / "stat");
        if (child && std::atoi((*child)[1].c_str()) == pid)
            seconds += Seconds((*child)[11]) + Seconds((*child)[12]);
    }
    return seconds;
}

} // namespace brackwold
