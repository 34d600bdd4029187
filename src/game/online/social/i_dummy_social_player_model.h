#pragma once

#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "base/collections/ordered_dictionary.h"

#include <string>

namespace brackwold {

/// Made-up players for development: they fill a sparse boss-event board and open as profiles. They live in memory
/// only, for the savegame scope; nothing of them is stored or sent.
class IDummySocialPlayerModel {
public:
    virtual ~IDummySocialPlayerModel() = default;

    /// The first `count` dummies in the order they were made, making as many more as that needs. A count of 0 or
    /// less gives none.
    virtual OrderedDictionary<std::string, SocialData> GetOrCreateDummyPlayers(int count) = 0;
    /// The boss-event board's row of a dummy that GetOrCreateDummyPlayers returned; any other id throws.
    virtual LeaderboardEntry GetBossEventLeaderboardEntry(const std::string& playerId) const = 0;
    virtual const OrderedDictionary<std::string, SocialData>& DummyPlayers() const = 0;
};

} // namespace brackwold
