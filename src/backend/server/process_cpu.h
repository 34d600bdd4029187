#pragma once

namespace brackwold {

/// User and system seconds of a process and of its direct children that are still running (a database's backends),
/// from /proc: what a bench charges to a node or to a database cluster's postmaster.
double TreeCpuSeconds(int pid);

} // namespace brackwold
