#pragma once

#include "game/run/player/hero_id.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

struct HeroConfig;
class Image;

/// A player's picture is a hero's number in decimal; anything else (empty, -1, no hero's) shows the Knight.
HeroId HeroOfPicture(std::string_view picture, const HeroConfig& heroes);
/// The hero's portrait, placed as the profile places it.
void ShowPicture(Image& image, std::string_view picture, const HeroConfig& heroes);

} // namespace brackwold
