#include "game/meta/talents/i_talents_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "playtest/run/career.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class CareerTest : public GameTest {
protected:
    CareerTest() : GameTest({.DataPath = std::nullopt, .QuickStart = false}) {}
};

TEST_F(CareerTest, WinsTheTutorialThenWaitsForEnergyAndSpendsWhatAShortRunPays) {
    Career career(*this);
    ASSERT_TRUE(career.PlayRun());

    Play("currency Energy 0");
    const SerialDisposable shortcut(OnFrame().Subscribe([this] {
        if (auto* level = TryResolve<ILevelModel>();
            level && level->WaveInProgress() && level->CurrentWaveIndex().Value() > 0)
            Resolve<IPlayerHealthModel>().KillPlayer();
    }));
    EXPECT_FALSE(career.PlayRun());

    EXPECT_GT(Resolve<ITalentsModel>().Level().Value(), 0);
    EXPECT_FALSE(Resolve<ITalentsModel>().CanBuy().Value());
}

} // namespace
} // namespace brackwold
