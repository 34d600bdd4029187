#pragma once

#include "base/records/named_enum.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/powerups/weapon_id.h"
#include "game/services/ads/ad_placement.h"

#include <functional>

namespace brackwold {

class IGachaRewardModel;

NAMED_ENUM(ChestRewardType, PowerUps, Gacha, Iaps);
NAMED_ENUM(ChestVisualType, Iron, Silver, Golden, Chapter, Adventure, RunicPortal, RunicPortalEmpty,
           PowerUpChestReward);

/// What a run's chest may show while it opens. The other chests ignore it.
struct PowerUpAnimationChestDto {
    /// Nothing could be upgraded, so the chest holds coins at most.
    bool IsPlayerMaxedOut = true;
    std::vector<WeaponId> PossibleEvolutionWeapons;
};

/// A reward that is no item, such as levels of a talent: so much more of what the icon shows.
struct SpriteReward {
    SpriteRef Icon;
    /// The tile behind the icon, none for a bare icon.
    SpriteRef Plate;
    int Amount = 0;
};

/// One chest to be shown, with what comes out of it.
struct ChestRewardDto {
    brackwold::ChestRewardType ChestRewardType = brackwold::ChestRewardType::Iaps;
    brackwold::ChestVisualType ChestVisualType{};
    ItemList Items;
    /// Shown in place of the items.
    std::vector<SpriteReward> Sprites;
    brackwold::AdPlacement AdPlacement = brackwold::AdPlacement::DoubleRewards;
    int AdRewardMultiplier = 0;
    PowerUpAnimationChestDto AnimationChestDto;
    IGachaRewardModel* GachaReward = nullptr;
    /// With one, the panel offers an ad.
    std::function<void()> RewardsDoubledWithAdCallback;

    int Count() const { return static_cast<int>(Sprites.empty() ? Items.size() : Sprites.size()); }
    bool OpenEmpty() const { return Count() == 0; }
};

} // namespace brackwold
