#pragma once

#include "game/run/player/hero_id.h"

namespace brackwold {

/// Where a hero can be had. Each throws for a value that is no hero.
bool IsAdventureHero(HeroId heroId);
bool SoldInRotatingHeroOffer(HeroId heroId);
bool SoldInLuckyWheel(HeroId heroId);
bool SoldInGuildShop(HeroId heroId);

/// These have the terms "hero_dark_ranger_name" and "hero_dark_ranger_description", and so on.
std::string ToLocalizedName(HeroId heroId);
std::string ToLocalizedDescription(HeroId heroId);
std::string ToLoadingScreenKey(HeroId heroId);
std::string ToHeroShardInlineSprite(HeroId heroId);

} // namespace brackwold
