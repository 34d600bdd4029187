#include "game/shop/events/offer_list/offer_list_config.h"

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

std::optional<OfferListEvent> OfferListScheduleConfig::EventAt(DateTimeOffset time) const {
    if (List && !Id.empty())
        return OfferListEvent{Id, StartTimeTicks, EndTimeTicks, *List};
    if (!Recurrence || Themes.empty())
        return std::nullopt;
    const RecurringEvent event = NextRecurringEvent(*Recurrence, time);
    return OfferListEvent{"offer-list-" + std::to_string(event.Id), event.Start.UtcTicks(), event.End.UtcTicks(),
                          Themes[static_cast<std::size_t>(event.Period) % Themes.size()]};
}

} // namespace brackwold
