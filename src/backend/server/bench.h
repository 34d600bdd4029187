#pragma once

namespace brackwold {

/// `brackwold-server bench`: device accounts sign in to a node, open four listeners each and repeat the calls of a
/// run; it prints the rate, the latency and the CPU that the node's and the database's processes spent per request.
int RunBench(int count, char** arguments);

} // namespace brackwold
