/*
 * Answers which offer list a schedule holds, by time or by id. A single list with an id takes
 * precedence over the recurring rule, whose events get an id built from their number and a theme
 * picked by their period.
 */
#include "game/shop/events/offer_list/offer_list_config.h"

#include <charconv>
#include <stdexcept>

namespace brackwold {

OrderedDictionary<int, OfferListEntry> OfferListEvent::Offers() const {
    OrderedDictionary<int, OfferListEntry> offers;
    for (const OfferListEntry& entry : List.Offers)
        if (!offers.TryAdd(entry.OfferId, entry))
            throw std::invalid_argument("The offer list " + Id + " holds offer " + std::to_string(entry.OfferId) +
                                        " twice");
    return offers;
}

namespace {

constexpr std::string_view RecurringPrefix = "offer-list-";

OfferListEvent Made(const OfferListScheduleConfig& schedule, const RecurringEvent& event) {
    // Themes repeat by remainder: with three themes, period 5 takes index 2. The remainder needs a
    // non-empty theme list, which both callers check first.
    return {std::string(RecurringPrefix) + std::to_string(event.Id), event.Start.UtcTicks(), event.End.UtcTicks(),
            schedule.Themes[static_cast<std::size_t>(event.Period) % schedule.Themes.size()]};
}

} // namespace

std::optional<OfferListEvent> OfferListScheduleConfig::EventById(const std::string& id) const {
    if (List && !Id.empty())
        return id == Id ? std::optional(OfferListEvent{Id, StartTimeTicks, EndTimeTicks, *List}) : std::nullopt;
    if (!Recurrence || Themes.empty() || !id.starts_with(RecurringPrefix))
        return std::nullopt;
    int number = 0;
    const std::string_view digits = std::string_view(id).substr(RecurringPrefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number: "offer-list-12" gives 12, while "offer-list-12x" stops at
    // the x and finds no event.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    const std::optional<RecurringEvent> event = RecurringEventById(*Recurrence, number);
    return event ? std::optional(Made(*this, *event)) : std::nullopt;
}

std::optional<OfferListEvent> OfferListScheduleConfig::EventAt(DateTimeOffset time) const {
    if (List && !Id.empty())
        return OfferListEvent{Id, StartTimeTicks, EndTimeTicks, *List};
    if (!Recurrence || Themes.empty())
        return std::nullopt;
    // The event returned may not have started yet; callers compare its times themselves.
    return Made(*this, NextRecurringEvent(*Recurrence, time));
}

} // namespace brackwold
