#pragma once

#include "base/json/data_error.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/online/schedule/schedule_bundle_loader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

class ILogger;

/// A bundle lists its own events, the one finished before them and the one due after them, and is in force while its
/// own events run: one that lists an event between others ran it, while one that lists it first came after its end.
template <class TEvent>
bool ListsEventsAround(const std::vector<TEvent>& events, const TEvent& event) {
    const auto ranBefore = [&](const TEvent& other) { return other.EndTimeTicks < event.StartTimeTicks; };
    const auto comesAfter = [&](const TEvent& other) { return other.StartTimeTicks > event.EndTimeTicks; };
    return std::ranges::any_of(events, ranBefore) && std::ranges::any_of(events, comesAfter);
}

/// What one schedule lists of an ended event: what the event was played for, had this schedule run it, and whether
/// it may have.
template <class TPlayed>
struct ScheduleListing {
    TPlayed Played;
    bool RanIt = false;
};

/// Which of the listings, each as its record's JSON, holds what the event was played for: one of those that may have
/// run it, where they agree. None where none lists the event or they differ, which the log says, naming the event
/// as `what` ("boss event") and its id.
std::optional<std::size_t> ListingWhereItRan(const std::vector<std::pair<std::string, bool>>& listings, ILogger& logger,
                                             std::string_view what, std::string_view id);

/// What an ended event was played for, from the bundle that ran it: of the schedule in force and each bundle cached on
/// the device that holds `holding` (checked against its entry when it came, and named by its hash), `list` gives what
/// it lists of the event, if anything. The one in force while the event ran holds what it was played for, where a later
/// one lists it only as finished, perhaps with an operator's later table. A cached bundle that is not a TSchedule does
/// not read, and is another event's. Where no bundle lists it (a savegame restored onto another device), or two that
/// may have run it differ, what it was played for is not known: none.
template <class TSchedule, class TPlayed, class List>
std::optional<TPlayed> PlayedWhereItRan(ScheduleBundleLoader& bundles, Assets& content, ILogger& logger,
                                        const TSchedule& inForce, std::string_view holding, std::string_view what,
                                        std::string_view id, const List& list) {
    std::vector<ScheduleListing<TPlayed>> listings;
    const auto add = [&](const TSchedule& schedule) {
        if (std::optional<ScheduleListing<TPlayed>> listing = list(schedule))
            listings.push_back(*std::move(listing));
    };
    add(inForce);
    const Assets::Loading loading(content);
    for (const std::string& text : bundles.CachedHolding(holding)) {
        try {
            add(ParseRecord<TSchedule>(text, JsonFormat::Tuning()));
        } catch (const DataError&) { // NOLINT(bugprone-empty-catch): another event's bundle
        }
    }
    std::vector<std::pair<std::string, bool>> texts;
    texts.reserve(listings.size());
    for (const ScheduleListing<TPlayed>& listing : listings)
        texts.emplace_back(Serialize(listing.Played), listing.RanIt);
    const std::optional<std::size_t> chosen = ListingWhereItRan(texts, logger, what, id);
    return chosen ? std::optional<TPlayed>(std::move(listings[*chosen].Played)) : std::nullopt;
}

} // namespace brackwold
