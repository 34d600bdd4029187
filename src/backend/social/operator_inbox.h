#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class IBackendStore;

/// What the operators post into the inbox: global messages for every player (each with its filters), and personal
/// ones into a player's social document. Players reach them only through their queries and the claim function.
namespace OperatorInbox {

/// A message that the tool will not post, with the reason for the operator.
class Refused : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Posting {
    /// The message as the inbox keeps it: "type", "headline", "message", "items", "expirationTimestamp", "filters",
    /// "ctaType" and the rest of the document's fields.
    std::string Json;
    std::string Environment = "production";
    /// A player's id for a personal message; none for a global one.
    std::optional<std::string> To;
    /// Whether an item id is one that the game knows. Without it, a message with items is refused.
    std::function<bool(int id)> IsKnownItem;
    /// Given, or made from the time.
    std::optional<std::string> Id;
};

/// The id that a message posted at this time gets when the operator chose none.
std::string NewId(std::int64_t now);

/// Checks the message and posts it; gives its id. A global message needs an expiry in the future, as the game's query
/// never sees one without; every message needs a known kind, call to action, filters and items. A personal message
/// under an id that the player holds already is refused.
std::string Post(IBackendStore& store, const Posting& posting, std::int64_t now);

struct Listed {
    std::string Id;
    std::string Json;
};

/// The global messages that still live, or a player's personal ones.
std::vector<Listed> List(IBackendStore& store, std::string_view environment, const std::optional<std::string>& to,
                         std::int64_t now);

/// Ends a message now: a global one leaves every inbox at the players' next query, a personal one is removed.
/// False when there is no such message.
bool Expire(IBackendStore& store, std::string_view environment, std::string_view id,
            const std::optional<std::string>& to, std::int64_t now);

} // namespace OperatorInbox
} // namespace brackwold
