#include "game/online/social/social_picture.h"
#include "game/run/player/heroes/hero_config.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

using SocialPictureTest = GameTest;

/// A picture is what another player's game sent: only a hero's own number shows that hero.
TEST_F(SocialPictureTest, APictureThatNamesNoHeroShowsTheDefault) {
    const auto& heroes = Resolve<const HeroConfig>();
    EXPECT_EQ(HeroOfPicture(std::to_string(static_cast<int>(HeroId::ArcaneMage)), heroes), HeroId::ArcaneMage);
    for (const char* picture : {"", "-1", "9999", "8 ", "<b>8</b>", "12345678901234567890"})
        EXPECT_EQ(HeroOfPicture(picture, heroes), HeroId::Knight) << picture;
}

} // namespace
} // namespace brackwold
