#pragma once

#include "engine/render/sprite_ref.h"

#include <string>
#include <vector>

namespace brackwold {

enum class LevelUpCardKind { Weapon, Evolution, Tome, Bonus };

/// All that one card of a level-up shows.
struct LevelUpCard {
    LevelUpCardKind Kind = LevelUpCardKind::Bonus;
    SpriteRef Icon;
    std::string Name;
    std::string Description;
    std::string Level;
    /// How many levels the hero has of it now, would have with this pick, and could have.
    int LevelsOwned = 0;
    int LevelsAfter = 0;
    int LevelCount = 0;
    bool HasQuest = false;
    /// The weapons that a tome can evolve, and whether the hero has any of them.
    std::vector<SpriteRef> EvolutionIcons;
    bool OwnsEvolvable = false;
};

} // namespace brackwold
