#include "backend/server/process_cpu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace brackwold {

double TreeCpuSeconds(int pid) {
    const auto read = [](const std::filesystem::path& stat, int& parent) -> double {
        std::ifstream file(stat);
        std::string text((std::istreambuf_iterator<char>(file)), {});
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos)
            return 0;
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
        if (fields.size() < 13)
            return 0;
        parent = std::atoi(fields[1].c_str());
        return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    int parent = 0;
    double seconds = read(fmt::format("/proc/{}/stat", pid), parent);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        const double child = read(entry.path() / "stat", parent);
        if (parent == pid)
            seconds += child;
    }
    return seconds;
}

} // namespace brackwold
