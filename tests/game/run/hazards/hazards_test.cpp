/*
 * Drops hazards on a quiet field and checks whom they hurt, when, and that they go away. The
 * parameterised test runs once for each hazard type and steers the hero by the hazard's observed
 * motion, so one body serves falling and moving kinds. The other two cover a cloud asked for
 * directly and the volleys that an area's modifiers bring in a whole run.
 */
#include "game/meta/chapters/area_config.h"
#include "game/run/hazards/hazard_spawner.h"
#include "game/run/hazards/i_thundercloud_spawner.h"
#include "game/run/hazards/meteor_view.h"
#include "game/run/hazards/moving_obstacle_view.h"
#include "game/run/hazards/slow_net_view.h"
#include "playtest/run/hazards.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/enemies/quiet_field_fixture.h"

namespace brackwold {

namespace {

using enum LevelDynamicHazardType;

class HazardTest : public QuietFieldTest, public testing::WithParamInterface<LevelDynamicHazardType> {
protected:
    // Strikes are looked up first, then moving obstacles; null means that neither is showing,
    // which the test uses as the sign of the end.
    Component* Hazard() const {
        if (Component* strike = Shown<StrikeView>())
            return strike;
        return Shown<MovingObstacleView>();
    }
};

TEST_P(HazardTest, AfflictsAHeroInItsWayAndSparesOneBesideIt) {
    const PlayerHeroView& hero = Resolve<PlayerHeroView>();
    // The dodging pass goes first because Hits is not reset here: a hit from the other pass would
    // spoil its check.
    for (const bool dodges : {true, false}) {
        const Task<> life = FindHazardSpawner(*this, GetParam()).SpawnOne();
        const Vec2 start = Hazard()->Position();
        Step(2);
        const Vec2 heading = (Hazard()->Position() - start).Normalized();
        // A hazard that stays in place has no heading, so any sideways direction will do. The hero
        // then stands on its spot or 4 beside it, instead of 12 along its path.
        const Vec2 aside = heading.IsZero() ? Vec2{1, 0} : heading.Perpendicular();
        PutHero(start + heading * 12 + aside * (dodges ? 4 : 0));

        Wait(1.1f);
        EXPECT_FALSE(Hits > 0 || hero.IsSlowed()) << "too early";
        Wait(1.6f);
        // A net is judged by the slowing and the others by hits. The effect has to fall between
        // the two waits, about 1.1 to 2.7 s in.
        EXPECT_EQ(GetParam() == SlowNet ? hero.IsSlowed() : Hits > 0, !dodges);
        // The old hazard must be gone before the next pass, or Hazard() could find it in place of
        // the new one.
        WaitUntil([&] { return life.IsCompleted(); }, "the hazard's end", 12);
        EXPECT_FALSE(Hazard());
    }
}

INSTANTIATE_TEST_SUITE_P(Hazards, HazardTest, testing::ValuesIn(EnumValues<LevelDynamicHazardType>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(QuietFieldTest, ABossesCloudNeedsNoModifierAndClearsWithTheWave) {
    const Task<> life = Resolve<IThundercloudSpawner>().SpawnThunderCloud();
    Wait(0.5f);
    EXPECT_TRUE(Shown<MovingObstacleView>());

    Events().OnWaveComplete().OnNext({.WaveNumber = 1, .ChapterNumber = 1});
    // Checked without a step, so the view has to vanish within the event. The task gets two steps
    // to complete.
    EXPECT_FALSE(Shown<MovingObstacleView>());
    Step(2);
    EXPECT_TRUE(life.IsCompleted());
}

TEST_F(GameTest, AnAreasHazardComesInVolleysUntilTheCountdownEnds) {
    const ChangedTuning modifiers(Resolve<AreaConfig>().GetAreaData(1).NormalModifiers);
    // Set before the run starts, and replaces the whole list, so meteors are the one hazard
    // configured.
    modifiers->DynamicHazardModifiers = {{Meteor, 4, 4, 2, 2, 0.3f, 0}};
    StartRun(*this);
    const auto meteors = [this] {
        return std::ranges::count_if(Resolve<PlayerHeroView>().GetNode().Parent()->Children(),
                                     [](Node* node) { return node->IsActive() && node->Get<MeteorView>(); });
    };
    Wait(3.5f);
    EXPECT_EQ(meteors(), 0);
    Wait(1.5f);
    EXPECT_EQ(meteors(), 2);

    Resolve<ILevelModel>().FastForwardSurvivalTime();
    Wait(3.5f);
    EXPECT_EQ(meteors(), 0);
}

} // namespace

} // namespace brackwold
