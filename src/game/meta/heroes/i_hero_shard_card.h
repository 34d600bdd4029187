#pragma once

#include "game/run/player/hero_id.h"

#include <cstdint>

namespace brackwold {

/// The card of some shards of one hero, for the panels of other features that hold one
/// (`<meta.heroes.shard_card/>`), face up.
class IHeroShardCard {
public:
    virtual ~IHeroShardCard() = default;

    virtual void ShowShards(std::int64_t amount, HeroId hero) = 0;
};

} // namespace brackwold
