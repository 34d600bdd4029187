/*
 * Turns the picture text of a social profile into a hero and shows that hero's portrait.
 */
#include "game/online/social/social_picture.h"

#include "engine/canvas/image.h"
#include "game/run/player/heroes/hero_config.h"

#include <charconv>

namespace brackwold {

HeroId HeroOfPicture(std::string_view picture, const HeroConfig& heroes) {
    int number = 0;
    const auto [end, error] = std::from_chars(picture.data(), picture.data() + picture.size(), number);
    // The end check refuses trailing text: "7b" parses as 7 but stops before the b.
    if (error != std::errc() || end != picture.data() + picture.size() || number == -1 ||
        !heroes.HeroesById.Find(static_cast<HeroId>(number)))
        return HeroId::Knight;
    return static_cast<HeroId>(number);
}

void ShowPicture(Image& image, std::string_view picture, const HeroConfig& heroes) {
    // The Knight fallback is returned without a lookup, so a config lacking him leaves the image
    // unchanged.
    if (const CharacterData* hero = heroes.HeroesById.Find(HeroOfPicture(picture, heroes)))
        image.SetSprite(hero->HeroPortrait);
}

} // namespace brackwold
