#pragma once

namespace brackwold {

/// `brackwold-server token-key renew`: keeps a new random key of the tokens' tags in the database, for an operator who
/// fears that the one kept was read.
int RunTokenKeyTool(int count, char** arguments);

} // namespace brackwold
