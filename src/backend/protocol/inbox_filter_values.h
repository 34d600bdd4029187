#pragma once

#include "backend/protocol/social_messages.h"

#include <cstdint>
#include <optional>
#include <string>

// How a global message's filter reads its value and compares, the same on the service and on the device: each of them
// judges the filters that it knows the player's side of.
namespace brackwold::InboxFilterValues {

/// The codes that the operators' tools give the platforms.
constexpr std::int64_t AndroidCode = 11;
constexpr std::int64_t IosCode = 8;

/// A whole number and nothing else, or none.
std::optional<std::int64_t> Number(const std::string& text);
/// "true" or "false" in any case, as 1 or 0; anything else is none.
std::optional<std::int64_t> Boolean(std::string text);
/// Whether the comparison holds for an order of the player's value against the filter's: below 0 less, 0 equal,
/// above 0 greater. A comparison that does not exist fails.
bool Holds(ComparisonType comparison, int order);

template <typename T>
int Order(const T& mine, const T& theirs) {
    return mine < theirs ? -1 : theirs < mine ? 1 : 0;
}

} // namespace brackwold::InboxFilterValues
