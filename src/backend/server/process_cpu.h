#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// User and system seconds of a process, of its children that ended and were waited for, and of its direct children
/// that still run (a database's backends), from /proc: what a bench charges to a node or to a database cluster's
/// postmaster. A backend that ends between two readings moves from the running children to the ended ones, so the
/// difference of two readings is what the tree spent between them. None when the process is gone.
std::optional<double> TreeCpuSeconds(int pid);

/// The fields of a process's /proc stat after its name, from the file opened already; none when the process is gone,
/// as it may be by the time the file is read.
std::optional<std::vector<std::string>> ReadStatFields(std::ifstream& stat);

} // namespace brackwold
