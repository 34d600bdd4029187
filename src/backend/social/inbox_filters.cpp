/*
 * Judges a message's filters against a player's social document, the calling platform and the
 * current time. Both entry points fetch the list through Filters and parse each entry with Read,
 * so they agree on which entries are malformed. Hold then pairs the player's own number with the
 * filter's and compares the two, and one failed comparison makes the whole message fail.
 */
#include "backend/social/inbox_filters.h"

#include "backend/protocol/inbox_filter_values.h"
#include "backend/protocol/social_messages.h"
#include "base/json/json.h"

#include <algorithm>
#include <optional>
#include <string>

namespace brackwold::InboxFilters {

namespace {

struct Filter {
    InboxMessageFilterType Type;
    ComparisonType Comparison = ComparisonType::Equal;
    std::string Value;
};

std::optional<Filter> Read(const Json& filter) {
    if (!filter.is_object())
        return std::nullopt;
    // Both members must be integers before they are cast, since a cast alone would let through
    // numbers that name no enumerator.
    const auto type = filter.find("Type");
    const auto comparison = filter.find("ComparisonType");
    if (type == filter.end() || !type->is_number_integer() ||
        !IsDefined(static_cast<InboxMessageFilterType>(type->get<int>())))
        return std::nullopt;
    if (comparison == filter.end() || !comparison->is_number_integer() || comparison->get<int>() < 0 ||
        comparison->get<int>() > static_cast<int>(ComparisonType::GreaterOrEqual))
        return std::nullopt;
    const auto value = filter.find("Value");
    // A missing or non-string Value, such as the bare number 5, becomes empty text and does not
    // reject the filter.
    return Filter{static_cast<InboxMessageFilterType>(type->get<int>()),
                  static_cast<ComparisonType>(comparison->get<int>()),
                  value != filter.end() && value->is_string() ? value->get<std::string>() : std::string()};
}

// An absent list and an explicit null both give nullptr, meaning no conditions. The pointer
// otherwise points into `message`, which must outlive it.
const Json* Filters(const Json& message) {
    const auto filters = message.find("filters");
    return filters == message.end() || filters->is_null() ? nullptr : &*filters;
}

} // namespace

bool Hold(const Json& message, const Json& social, std::string_view platform, std::int64_t now) {
    const Json* filters = Filters(message);
    if (!filters)
        return true;
    if (!filters->is_array())
        return false;
    const Json stats = social.value("stats", Json::object());
    const Json pass = social.value("battlePass", Json::object());
    bool holds = true;
    for (const Json& entry : *filters) {
        const std::optional<Filter> filter = Read(entry);
        if (!filter)
            return false;
        std::optional<std::int64_t> mine;
        std::optional<std::int64_t> theirs = InboxFilterValues::Number(filter->Value);
        switch (filter->Type) {
        case InboxMessageFilterType::HighestChapter: mine = stats.value("highestUnlockedChapter", 0); break;
        case InboxMessageFilterType::SavegameCreationDate:
            // Without a positive date `mine` stays empty and the filter is skipped, whereas a
            // missing chapter above counts as 0 and is compared.
            if (const std::int64_t installed = stats.value("installationDate", std::int64_t{0}); installed > 0)
                mine = installed;
            break;
        case InboxMessageFilterType::Platform:
            if (platform == "android")
                mine = InboxFilterValues::AndroidCode;
            else if (platform == "ios")
                mine = InboxFilterValues::IosCode;
            break;
        case InboxMessageFilterType::BattlePassOwner:
            // The bool becomes 1 or 0. A pass that ends exactly at `now` no longer counts.
            mine = pass.value("battlePassType", 0) == 1 && pass.value("currentPassShouldEnd", std::int64_t{0}) > now;
            theirs = InboxFilterValues::Boolean(filter->Value);
            break;
        // Kinds without a case here go on to the next filter and leave `holds` as it is.
        default: continue;
        }
        if (!mine)
            continue;
        // An empty `theirs` fails the filter, but only once `mine` is known.
        holds =
            theirs && InboxFilterValues::Holds(filter->Comparison, InboxFilterValues::Order(*mine, *theirs)) && holds;
    }
    return holds;
}

bool AreWellFormed(const Json& message) {
    const Json* filters = Filters(message);
    if (!filters)
        return true;
    // An empty array passes, and values are not checked.
    return filters->is_array() &&
           std::ranges::all_of(*filters, [](const Json& filter) { return Read(filter).has_value(); });
}

} // namespace brackwold::InboxFilters
