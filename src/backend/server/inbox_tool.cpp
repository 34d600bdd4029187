#include "backend/server/inbox_tool.h"

#include "backend/access_rules.h"
#include "backend/server/operator_store.h"
#include "backend/social/operator_inbox.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/time/system_clock.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::invalid_argument(fmt::format("cannot read {}", path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The item ids that the game knows, as a JSON list of numbers (playtest item-ids writes it).
std::set<int> KnownItems(const std::string& path) {
    const Json ids = ParseJson(ReadWhole(path), path);
    if (!ids.is_array())
        throw std::invalid_argument(fmt::format("{} is not a list of item ids", path));
    std::set<int> known;
    for (const Json& id : ids)
        if (id.is_number_integer())
            known.insert(id.get<int>());
    return known;
}

} // namespace

int RunInboxTool(int count, char** arguments) {
    if (count < 2)
        throw std::invalid_argument("inbox needs post, list or expire");
    const std::string_view verb = arguments[1];
    std::vector<std::string> positional;
    std::optional<std::string> to, id, settingsPath, dataDir, itemsPath;
    std::string environment = "production";
    for (int i = 2; i < count; ++i) {
        const std::string_view argument = arguments[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= count)
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            return arguments[++i];
        };
        if (argument == "--to")
            to = value();
        else if (argument == "--id")
            id = value();
        else if (argument == "--settings")
            settingsPath = value();
        else if (argument == "--data-dir")
            dataDir = value();
        else if (argument == "--items")
            itemsPath = value();
        else if (argument == "--environment")
            environment = value();
        else if (argument.starts_with("--"))
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
        else
            positional.emplace_back(argument);
    }
    // A mistyped environment would list and expire in one that no game reads, as post already refuses.
    if (!AccessRules::IsEnvironment(environment))
        throw std::invalid_argument("--environment is production or development");
    const SystemClock clock;
    OperatorStore operatorStore(settingsPath, dataDir, clock);
    IBackendStore* store = &operatorStore.Store();
    const std::int64_t now = clock.UtcNow().ToUnixTimeMilliseconds();

    const std::string postId = id.value_or(OperatorInbox::NewId(now));
    try {
        if (verb == "post" && positional.size() == 1) {
            const std::set<int> known = itemsPath ? KnownItems(*itemsPath) : std::set<int>{};
            OperatorInbox::Posting posting{ReadWhole(positional[0]), environment, to, nullptr, postId};
            if (itemsPath)
                posting.IsKnownItem = [&known](int item) { return known.contains(item); };
            fmt::print("{}\n", OperatorInbox::Post(*store, posting, now));
        } else if (verb == "list" && positional.empty()) {
            const std::vector<OperatorInbox::Listed> listed = OperatorInbox::List(*store, environment, to, now);
            for (const OperatorInbox::Listed& message : listed)
                fmt::print("{} {}\n", message.Id, message.Json);
            // An empty list would look like a command that did nothing, or read the wrong environment.
            if (listed.empty())
                fmt::print(stderr, "brackwold-server: no {} in {}{}\n",
                           to ? fmt::format("messages for {}", *to) : "global message lives", environment,
                           environment == "production" ? "; a debug build's are listed with --environment development"
                                                       : "");
        } else if (verb == "expire" && positional.size() == 1) {
            if (!OperatorInbox::Expire(*store, environment, positional[0], to, now)) {
                fmt::print(stderr, "brackwold-server: no message {}\n", positional[0]);
                return EXIT_FAILURE;
            }
            fmt::print("{} {}\n", positional[0],
                       to ? "removed" : "expired: it leaves every inbox at the players' next query");
        } else {
            throw std::invalid_argument(fmt::format("inbox {} takes other arguments", verb));
        }
    } catch (const OperatorInbox::Refused& refusal) {
        fmt::print(stderr, "brackwold-server: the message is refused: {}\n", refusal.what());
        return EXIT_FAILURE;
    } catch (const StoreUnavailable& outage) {
        // A write that met the outage may have been committed before its answer was lost. A post sent again under
        // a new id would then pay twice; under its own it finds the first.
        if (verb == "post")
            fmt::print(stderr,
                       "brackwold-server: the database was out of reach as message {0} was posted, which may or may "
                       "not have been written: `inbox list` shows it once the database is back; post it again with "
                       "--id {0}, which posts it once ({1})\n",
                       postId, outage.what());
        else
            fmt::print(stderr, "brackwold-server: the database is out of reach; try again once it is back ({})\n",
                       outage.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace brackwold
