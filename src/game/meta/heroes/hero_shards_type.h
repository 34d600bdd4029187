#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The shards of one hero, or a pack whose heroes are drawn when it is granted.
NAMED_ENUM(HeroShardsType, HeroShardConcrete, HeroShardDynamicAmount = 10, HeroShardSingleShardPack = 50,
           HeroShardsSmallPack = 100, HeroShardsMediumPack, HeroShardsLargePack, HeroShardsGiantPack,
           HeroShardsExtremelySuperLargePack);

} // namespace brackwold
