#pragma once

#include "base/inject/inject.h"
#include "game/online/social/i_dummy_social_player_model.h"

namespace brackwold {

class IBossEventFeaturePersistence;
class IClock;
class IEntropy;
class IRandom;

/// Each dummy has a random id, "Dummy " and the id's first seven characters as its name, a random hero as its
/// picture, a battle pass half of the time, and a boss-event score in the current league.
class DummySocialPlayerModel final : public IDummySocialPlayerModel {
public:
    OrderedDictionary<std::string, SocialData> GetOrCreateDummyPlayers(int count) override;
    LeaderboardEntry GetBossEventLeaderboardEntry(const std::string& playerId) const override;
    const OrderedDictionary<std::string, SocialData>& DummyPlayers() const override { return _dummies; }

private:
    void CreateDummy();

    IBossEventFeaturePersistence& _bossEvent = Inject();
    const IClock& _clock = Inject();
    IEntropy& _entropy = Inject();
    IRandom& _random = Inject();
    OrderedDictionary<std::string, SocialData> _dummies;
};

} // namespace brackwold
