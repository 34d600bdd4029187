#pragma once

namespace brackwold {

/// `brackwold-server check`: whether a node of this release can start on the settings and serve their database, found
/// without changing it. A rolling restart asks it before it stops the nodes that serve, so that a build that would
/// refuse the database (an older release than the one that migrated it) leaves them serving.
int RunNodeCheck(int count, char** arguments);

} // namespace brackwold
