#include "game/online/schedule/played_where_it_ran.h"

#include "game/app/logging/i_logger.h"

namespace brackwold {

// Those that ran the event are taken over those that list it only as finished; where none is known to have run it,
// every listing may have.
std::optional<std::size_t> ListingWhereItRan(const std::vector<std::pair<std::string, bool>>& listings, ILogger& logger,
                                             std::string_view what, std::string_view id) {
    if (listings.empty()) {
        logger.Warning("No bundle on this device lists the {} {}: what it was played for is not known", what, id);
        return std::nullopt;
    }
    const bool anyRanIt = std::ranges::any_of(listings, [](const auto& listing) { return listing.second; });
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < listings.size(); ++index) {
        if (anyRanIt && !listings[index].second)
            continue;
        if (found && listings[*found].first != listings[index].first) {
            logger.Warning("Two bundles that may have run the {} {} list it differently: what it was played for is "
                           "not known",
                           what, id);
            return std::nullopt;
        }
        found = index;
    }
    return found;
}

} // namespace brackwold
