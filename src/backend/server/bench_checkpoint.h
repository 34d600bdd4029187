#pragma once

#include <string>

namespace brackwold {

/// Has the PostgreSQL database that `connection` names write a checkpoint now, and waits until it has: each phase of a
/// bench that begins so begins at the same point of the database's checkpoints, where a phase of some seconds would
/// otherwise fall inside one checkpoint's writes and the next outside any. Throws with the database's message when it
/// cannot (a connection refused, a role without the right).
void ForceCheckpoint(const std::string& connection);

} // namespace brackwold
