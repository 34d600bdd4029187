/*
 * Declares the text and sprite lookups for factions, and the config record that gives each faction
 * an icon.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/run/player/hero_faction_type.h"

namespace brackwold {

std::string GetLocalizedName(HeroFactionType faction);
std::string GetLocalizedDescription(HeroFactionType faction);
std::string ToInlineSprite(HeroFactionType faction);

struct HeroFactionData {
    SpriteRef Icon;

    // The icon is the one thing an entry holds, so it is marked as required.
    RECORD(HeroFactionData, Required(Icon));
};

struct HeroFactionConfig {
    OrderedDictionary<HeroFactionType, HeroFactionData> Factions;

    RECORD(HeroFactionConfig, Factions);
};

using IHeroFactionConfig = HeroFactionConfig;

} // namespace brackwold
