#include "game/economy/item_catalog.h"
#include "playtest/core/command.h"
#include "playtest/core/harness.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

/// The ids of the game's items as a JSON list: what the operators' inbox tool accepts in a message.
void Run(CommandLine& arguments, const HarnessOptions& options) {
    arguments.RequireEnd();
    Harness game(options);
    std::vector<int> ids;
    for (const ItemData& item : game.Resolve<ItemCatalog>().Items())
        ids.push_back(item.Id);
    fmt::print("[{}]\n", fmt::join(ids, ","));
}

const Registered<Command> ItemIds({"item-ids", "", "prints the ids of the game's items, for brackwold-server inbox",
                                   Run});

} // namespace
} // namespace brackwold
