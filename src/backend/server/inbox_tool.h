#pragma once

namespace brackwold {

/// `brackwold-server inbox post|list|expire`: the operators' messages, on the shared database or a game's own file.
int RunInboxTool(int count, char** arguments);

} // namespace brackwold
