#include "backend/server/inbox_tool.h"

#include "backend/access_rules.h"
#include "backend/server/operator_store.h"
#include "backend/social/operator_inbox.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/time/system_clock.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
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

/// What the tool was told: its verb, its other words and its options.
struct InboxArguments {
    std::string_view Verb;
    std::vector<std::string> Positional;
    std::optional<std::string> To, Id, SettingsPath, DataDir, ItemsPath;
    std::string Environment = "production";
};

InboxArguments ReadInboxArguments(int count, char** arguments) {
    if (count < 2)
        throw std::invalid_argument("inbox needs post, list or expire");
    InboxArguments tool{.Verb = arguments[1]};
    for (int i = 2; i < count; ++i) {
        const std::string_view argument = arguments[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= count)
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            return arguments[++i];
        };
        if (argument == "--to")
            tool.To = value();
        else if (argument == "--id")
            tool.Id = value();
        else if (argument == "--settings")
            tool.SettingsPath = value();
        else if (argument == "--data-dir")
            tool.DataDir = value();
        else if (argument == "--items")
            tool.ItemsPath = value();
        else if (argument == "--environment")
            tool.Environment = value();
        else if (argument.starts_with("--"))
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
        else
            tool.Positional.emplace_back(argument);
    }
    // A mistyped environment would list and expire in one that no game reads, as post already refuses.
    if (!AccessRules::IsEnvironment(tool.Environment))
        throw std::invalid_argument("--environment is production or development");
    return tool;
}

int PostMessage(IBackendStore& store, const InboxArguments& tool, const std::string& postId, std::int64_t now) {
    const std::set<int> known = tool.ItemsPath ? KnownItems(*tool.ItemsPath) : std::set<int>{};
    OperatorInbox::Posting posting{ReadWhole(tool.Positional[0]), tool.Environment, tool.To, nullptr, postId};
    if (tool.ItemsPath)
        posting.IsKnownItem = [&known](int item) { return known.contains(item); };
    fmt::print("{}\n", OperatorInbox::Post(store, posting, now));
    return EXIT_SUCCESS;
}

int ListMessages(IBackendStore& store, const InboxArguments& tool, std::int64_t now) {
    const std::vector<OperatorInbox::Listed> listed = OperatorInbox::List(store, tool.Environment, tool.To, now);
    for (const OperatorInbox::Listed& message : listed)
        fmt::print("{} {}\n", message.Id, message.Json);
    // An empty list would look like a command that did nothing, or read the wrong environment.
    if (listed.empty())
        fmt::print(stderr, "brackwold-server: no {} in {}{}\n",
                   tool.To ? fmt::format("messages for {}", *tool.To) : "global message lives", tool.Environment,
                   tool.Environment == "production" ? "; a debug build's are listed with --environment development"
                                                    : "");
    return EXIT_SUCCESS;
}

int ExpireMessage(IBackendStore& store, const InboxArguments& tool, std::int64_t now) {
    const std::string& id = tool.Positional[0];
    if (!OperatorInbox::Expire(store, tool.Environment, id, tool.To, now)) {
        fmt::print(stderr, "brackwold-server: no message {}\n", id);
        return EXIT_FAILURE;
    }
    fmt::print("{} {}\n", id, tool.To ? "removed" : "expired: it leaves every inbox at the players' next query");
    return EXIT_SUCCESS;
}

int TellOutage(const InboxArguments& tool, const std::string& postId, const StoreUnavailable& outage) {
    // A write that met the outage may have been committed before its answer was lost. A post sent again under a new
    // id would then pay twice; under its own it finds the first.
    if (tool.Verb == "post")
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

} // namespace

int RunInboxTool(int count, char** arguments) {
    const InboxArguments tool = ReadInboxArguments(count, arguments);
    const SystemClock clock;
    // A post may come before any node has served the database, and makes the tables that a node would; a list or an
    // expiry works on what is there.
    OperatorStore operatorStore(tool.SettingsPath, tool.DataDir, clock,
                                tool.Verb == "post" ? SchemaUse::Migrate : SchemaUse::AsItIs);
    IBackendStore& store = operatorStore.Store();
    const std::int64_t now = clock.UtcNow().ToUnixTimeMilliseconds();
    const std::string postId = tool.Id.value_or(OperatorInbox::NewId(now));
    try {
        if (tool.Verb == "post" && tool.Positional.size() == 1)
            return PostMessage(store, tool, postId, now);
        if (tool.Verb == "list" && tool.Positional.empty())
            return ListMessages(store, tool, now);
        if (tool.Verb == "expire" && tool.Positional.size() == 1)
            return ExpireMessage(store, tool, now);
        throw std::invalid_argument(fmt::format("inbox {} takes other arguments", tool.Verb));
    } catch (const OperatorInbox::Refused& refusal) {
        fmt::print(stderr, "brackwold-server: the message is refused: {}\n", refusal.what());
        return EXIT_FAILURE;
    } catch (const StoreUnavailable& outage) {
        return TellOutage(tool, postId, outage);
    }
}

} // namespace brackwold
