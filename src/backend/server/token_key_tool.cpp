/*
 * Runs the operator command that replaces the key of the tokens' tags: it checks the arguments,
 * opens the store they name, has SharedTokenSeal renew the key from secure entropy and prints what
 * follows for nodes and players.
 */
#include "backend/server/token_key_tool.h"

#include "backend/server/operator_store.h"
#include "backend/shared_token_seal.h"
#include "base/crypto/entropy.h"
#include "base/time/system_clock.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace brackwold {

int RunTokenKeyTool(int count, char** arguments) {
    // The count is tested first, so that arguments[1] is read only when it is there.
    if (count < 2 || std::string_view(arguments[1]) != "renew")
        throw std::invalid_argument("token-key takes renew");
    std::optional<std::string> settingsPath;
    std::optional<std::string> dataDir;
    for (int i = 2; i < count; ++i) {
        const std::string_view argument = arguments[i];
        // Tested before the value is looked for, so a misspelt last option is reported as unknown,
        // not as lacking a value.
        if (argument != "--settings" && argument != "--data-dir")
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
        if (i + 1 >= count)
            throw std::invalid_argument(fmt::format("{} needs a value", argument));
        (argument == "--settings" ? settingsPath : dataDir) = arguments[++i];
    }
    const SystemClock clock;
    // A database that no node of this release has served has no key to renew: its first node makes one.
    OperatorStore store(settingsPath, dataDir, clock, SchemaUse::AsItIs);
    SecureEntropy entropy;
    // The message below is reached only if this returns; an exception leaves the command without
    // announcing a renewal.
    SharedTokenSeal::Renew(store.Store(), entropy);
    fmt::print("The tokens' key is renewed: each node takes it within {} s, and refuses the tokens issued under the "
               "old one, whose games sign in again once.\n",
               SharedTokenSeal::RefreshPeriodMs / 1000);
    return EXIT_SUCCESS;
}

} // namespace brackwold
