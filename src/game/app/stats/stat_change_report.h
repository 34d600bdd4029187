#pragma once

#include "base/reactive/subject.h"
#include "game/app/stats/i_stat.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

class ILogger;

/// For the debug log: gathers the stats that change, and once they have been quiet for some frames writes how each
/// came to its new value, with its base and every modifier that counts. A stat that is back where it was by then is
/// left out. It watches nothing in a release build or while the logger is switched off.
class StatChangeReport {
public:
    /// `isDue`, when given, may hold a report back; the changes wait for the next one.
    StatChangeReport(ILogger& logger, std::string title, int quietFrames, IDisposer& lifetime,
                     std::function<bool()> isDue = nullptr);
    StatChangeReport(const StatChangeReport&) = delete;
    StatChangeReport& operator=(const StatChangeReport&) = delete;

    /// The stat must outlive the lifetime.
    void Watch(std::string name, const IModifiableStat& stat);

private:
    struct Entry {
        std::string Name;
        const IModifiableStat* Stat = nullptr;
        /// Its value before its first change since the last report.
        std::optional<double> Before;
    };

    void Report();

    ILogger& _logger;
    std::string _title;
    IDisposer& _lifetime;
    std::function<bool()> _isDue;
    std::vector<Entry> _entries;
    Subject<Unit> _changed;
};

} // namespace brackwold
