#pragma once

#include "game/run/player/hero_faction_type.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// Where a hero can be had. Each throws for a value that is no hero.
bool IsAdventureHero(HeroId heroId);
bool SoldInRotatingHeroOffer(HeroId heroId);
bool SoldInLuckyWheel(HeroId heroId);
bool SoldInGuildShop(HeroId heroId);

std::string ToLocalizedName(HeroId heroId);
std::string ToLoadingScreenKey(HeroId heroId);
std::string ToHeroShardInlineSprite(HeroId heroId);

} // namespace brackwold
