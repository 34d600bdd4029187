#include "game/run/player/player_hero_view.h"
#include "playtest/run/bot.h"
#include "playtest/run/runs.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

Vec2 PlaceAfterPlaying(std::uint64_t seed) {
    HarnessOptions options;
    options.Seed = seed;
    Harness game(options);
    StartRun(game, {.Wave = 4});
    Bot(game).Play(8);
    return game.Resolve<PlayerHeroView>().Position();
}

TEST(BotTest, TheSeedAloneDecidesTheRun) {
    const Vec2 first = PlaceAfterPlaying(5);
    EXPECT_EQ(PlaceAfterPlaying(5), first);
    EXPECT_NE(PlaceAfterPlaying(6), first);
}

} // namespace

} // namespace brackwold
