/*
 * Follows enemies through their lives in a running game: they arrive, walk, suffer, die and come
 * back from pools. The tests strike through the model, advance by steps or seconds, and compare
 * the events, the spawner's lookups and the state of the view. Views and models are recycled
 * separately, so a reference kept across a death may later show a new life, and some tests wait
 * for just that. Further tests cover sub-wave timing without a run, the choice of targets, and a
 * boss from its wait to its death.
 */
#include "base/frame/frame_loop.h"
#include "base/math/scalar.h"
#include "base/tween/tween_runner.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/spider/enemy_boss_spider_views.h"
#include "game/enemies/enemy_id.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/spawning/enemy_sub_wave_model.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <map>

namespace brackwold {

namespace {

TEST(EnemySubWaveModelTest, EachTypeHasItsOwnTiming) {
    using enum EnemySubWaveType;
    struct Case {
        EnemySubWaveType Type;
        float ActiveSeconds;
        int Spawned;
        int Gone;
        float Time;
        bool IsActive;
    };
    // Refill runs from 10 to 10 + 20 = 30 inclusive, or without end when ActiveSeconds is -1, and
    // pauses while 2 are alive: 2 spawned is full, 2 spawned with 1 gone has room. Swarm waits
    // until 10 + 5 = 15 and goes past MaxCount. Single has no end at 99 but counts those gone too,
    // so 2 spawned and 2 gone is finished.
    const Case cases[] = {{Refill, 20, 0, 0, 9, false},  {Refill, 20, 1, 0, 30, true},  {Refill, 20, 0, 0, 31, false},
                          {Refill, -1, 0, 0, 999, true}, {Refill, 20, 2, 0, 15, false}, {Refill, 20, 2, 1, 15, true},
                          {Swarm, 20, 0, 0, 14, false},  {Swarm, 20, 9, 0, 15, true},   {Single, 20, 1, 1, 99, true},
                          {Single, 20, 2, 2, 15, false}};
    for (const Case& each : cases) {
        const EnemySubWaveData data{
            .Type = each.Type, .StartTime = 10, .ActiveSeconds = each.ActiveSeconds, .MaxCount = 2, .Time = 5};
        EnemySubWaveModel subWave(data);
        for (int count = 0; count < each.Spawned; ++count)
            subWave.IncrementSpawnCount();
        for (int count = 0; count < each.Gone; ++count)
            subWave.DecrementSpawnCount();
        // The row number comes from the address of the element, so the loop has to take it by
        // reference; a copy would lie outside the array.
        EXPECT_EQ(subWave.WaveActive(each.Time), each.IsActive) << "case " << &each - cases;
    }
}

TEST_F(EnemyTest, AWaveBringsEnemiesFromOutOfSightThatWalkToTheHero) {
    WaitUntil([this] { return Spawner().EnemyCount() > 0; }, "an enemy");
    EnemyView& enemy = *Spawner().SpawnedEnemies().front().View;
    const float distance = Distance(enemy.Position(), Hero());
    EXPECT_GT(distance, 10);

    Wait(0.5f);
    // Asks for an approach of more than 1 unit per second on average.
    EXPECT_LT(Distance(enemy.Position(), Hero()), distance - 0.5f);
    // For unit vectors, a product above 0.95 means less than about 18 degrees off the straight
    // line to the hero.
    EXPECT_GT(Dot(enemy.Direction(), (Hero() - enemy.Position()).Normalized()), 0.95f);
}

TEST_F(EnemyTest, AKilledEnemyIsMournedOnceAndItsViewComesBackClean) {
    // Dummy without its PushbackResistance, so that the shove below has an effect to leave behind.
    static const EnemySettings shovable{.Type = Dummy.Type, .Stats = {.HitPoints = Dummy.Stats.HitPoints}};
    EnemyView& view = Spawn({0, 8}, shovable);
    IEnemyModel& model = view.Model();
    int deaths = 0;
    // Counts this model alone, since the wave's own enemies may die in the meantime.
    Events()
        .OnEnemyDied()
        .Subscribe([&](const EnemyDiedEvent& event) { deaths += event.EnemyModel == &model; })
        .AddTo(Watching);
    // Loads this life with frost, a pinned body and a waiting shove, none of which may reach the
    // next one.
    Afflict(model, StatusEffectDto::Freeze(9, 1));
    view.FreezePosition();
    Step(2);
    // A frozen enemy does not walk, so a shove waits for its next step.
    view.ApplyPushBack({40, 0});

    // The second blow finds it dead and must not raise another event.
    Kill(model);
    Kill(model);
    WaitUntil([&] { return !model.IsActive(); }, "the end of its death", 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Spawner().FindView(model), nullptr);
    EXPECT_EQ(Resolve<IDamageableSpawner>().Find(view.MainCollider()), nullptr);

    // Spawns until the pool hands out this same view, so that the old reference shows its new
    // life.
    while (!view.IsActive())
        Spawn({0, 8}, shovable);
    EXPECT_TRUE(view.ObstacleCollider().IsInWorld());
    EXPECT_FALSE(view.Rigidbody().IsFrozen() || view.Rigidbody().IsKinematic());
    const Vec2 start = view.Position();
    // A shove left over from the last life would move the view during these steps.
    Step(2);
    EXPECT_LT(Distance(view.Position(), start), 1);
}

// The life ends in the frame in which the view has shown the whole death, right after the last step of the showing:
// the spawner lets go of the enemy, and the sub-wave counts it gone, no later than when a view ended it.
TEST_F(EnemyTest, ALifeEndsAsTheShowingOfItsDeathEnds) {
    EnemyView& view = Spawn({0, 8});
    IEnemyModel& model = view.Model();
    // Starts as true, so the check at the end also fails if the deactivation is never announced.
    bool wasShowing = true;
    model.OnDeactivate()
        .Subscribe([&] { wasShowing = !TweenRunner::Current().LinkedTo(view.Animation()).empty(); })
        .AddTo(Watching);
    Kill(model);
    int frames = 0;
    // The limit keeps a life that does not end from hanging the test; the frame count below then
    // fails instead.
    for (; model.IsActive() && frames < 1000; ++frames)
        Step();
    // Rounded because the quotient of two floats can fall just short of a whole number. A death of
    // 0.6 s at steps of 0.02 s, for example, takes 30 frames.
    EXPECT_EQ(frames, RoundToInt(view.Animation().DeathSeconds() / FrameLoop::FixedDeltaTime));
    EXPECT_FALSE(wasShowing);
}

// The model owns the death: a kill counts once whether or not anything shows it, and the life ends on the model's
// own clock. Here one enemy has no presenter at all, as when its presenter was swapped for another, and the other's
// view sleeps, so that its death is never shown.
TEST_F(EnemyTest, AKillThatNobodyShowsIsCountedOnceAndStillEndsItsLife) {
    static const EnemySettings poisoned{.Type = Dummy.Type, .Stats = {.HitPoints = 10}};
    IEnemyModel& unshown = Resolve<IEnemyModelFactory>().Create(Watching);
    unshown.Setup(EnemyId::Normal(Dummy.Type), false, poisoned.Stats);
    EnemyView& sleeping = Spawn({0, 8}, poisoned);
    IEnemyModel& asleep = sleeping.Model();
    sleeping.SetActive(false);

    // Counted per model, so that two events for one cannot hide a missing event for the other.
    std::map<const IEnemyModel*, int> deaths;
    Events().OnEnemyDied().Subscribe([&](const EnemyDiedEvent& event) { ++deaths[event.EnemyModel]; }).AddTo(Watching);
    // Taken as a baseline, as the check below is on the increase of 2.
    const int defeated = Resolve<ILevelModel>().EnemiesDefeatedCount();
    for (IEnemyModel* model : {&unshown, &asleep}) {
        // A poison tick kills it between frames, and a blow after that finds it dead.
        Afflict(*model, StatusEffectDto::Poison(1e6f, 9, 0.1f));
        WaitUntil([&] { return model->IsDead(); }, "the poison", 2);
        Kill(*model);
    }
    WaitUntil([&] { return !unshown.IsActive() && !asleep.IsActive(); }, "the ends of their deaths", 1.5f);
    EXPECT_EQ(deaths[&unshown], 1);
    EXPECT_EQ(deaths[&asleep], 1);
    // The lookups above add a missing key with a count of 0, so they catch a lost death, and this
    // line catches the death of any other enemy.
    EXPECT_EQ(deaths.size(), 2u);
    EXPECT_EQ(Resolve<ILevelModel>().EnemiesDefeatedCount(), defeated + 2);
    EXPECT_EQ(Spawner().FindView(asleep), nullptr);
}

TEST_F(EnemyTest, AnEnemyBackFromThePoolWalksAgainAndWearsOnlyTheMarksOfItsNewLife) {
    static const EnemySettings walker{.Type = Dummy.Type,
                                      .Stats = {.HitPoints = Dummy.Stats.HitPoints, .MovementSpeed = 3}};
    EnemyView& view = Spawn({0, 8}, walker);
    IEnemyModel& model = view.Model();
    // A burn is the only affliction here, so it is the only mark that may show.
    const auto burnMark = [&] {
        const auto marks = view.GetNode().Find("status")->Children();
        return std::ranges::count_if(marks, [](const Node* mark) { return mark->IsActive(); }) > 0;
    };
    // Lasts 9 s, well past the death, so the mark cannot be gone merely because the burn ran out.
    Afflict(model, StatusEffectDto::Burn(1, 9, 0.5f, 1));
    Step(2);
    ASSERT_TRUE(burnMark());
    Kill(model);
    WaitUntil([&] { return !model.IsActive(); }, "the end of its death", 2);

    // Views and models come back from pools of their own.
    for (int spawned = 0; !view.IsActive(); ++spawned) {
        // Gives up after 500 spawns instead of looping for ever when the view does not return.
        ASSERT_LT(spawned, 500);
        Spawn({0, 8}, walker);
    }
    EXPECT_FALSE(burnMark());
    // Half a second is long enough to see the mark light up in the new life and go out again with
    // its effect.
    Afflict(view.Model(), StatusEffectDto::Burn(1, 0.5f, 0.5f, 1));
    Step(2);
    EXPECT_TRUE(burnMark());
    WaitUntil([&] { return !burnMark(); }, "the end of the burn", 1);
    EXPECT_FALSE(view.Model().IsBurning());

    // The view may have returned with another model, so the old model is awaited on its own, and
    // its walk is measured on whichever view it has now.
    for (int spawned = 0; !model.IsActive(); ++spawned) {
        ASSERT_LT(spawned, 500);
        Spawn({0, 8}, walker);
    }
    const EnemyView& walking = *Spawner().FindView(model);
    const float distance = Distance(walking.Position(), Hero());
    Wait(0.5f);
    // At speed 3 it covers about 1.5 units in this time, so 0.5 is an easy margin.
    EXPECT_LT(Distance(walking.Position(), Hero()), distance - 0.5f);
}

TEST_F(EnemyTest, AnEnemyThatBlowsItselfUpHurtsTheHeroAndIsNoKill) {
    static const EnemySettings bomber{
        .Type = Dummy.Type, .Stats = Dummy.Stats, .AttackType = EnemyAttackType::SelfDestruct};
    IEnemyModel& model = Spawn({0, 2}, bomber).Model();
    // Other enemies may die during the test; an event that names this model is the failure.
    Events()
        .OnEnemyDied()
        .Subscribe([&](const EnemyDiedEvent& event) { EXPECT_NE(event.EnemyModel, &model); })
        .AddTo(Watching);

    WaitUntil([&] { return model.IsDead(); }, "the explosion", 3);
    // Leaves the explosion a few frames to reach the hero after the model counts as dead.
    Step(3);
    EXPECT_FALSE(Resolve<IPlayerHealthModel>().IsFullHealth());
}

TEST_F(EnemyTest, TargetingSeesOnlyTheLivingOnScreenAndRepeatsAllButTheLast) {
    EnemyView* far = &Spawn({0, -7});
    EnemyView* near = &Spawn({0, 4});
    EnemyView* beside = &Spawn({0, 9});
    Spawn({0, 90});
    Kill(Spawn({3, 0}).Model());
    Step(2);

    auto& targets = Resolve<IEnemyTargetProvider>();
    EnemyViews found;
    // From the hero the distances are 4, 7 and 9. The enemy 90 away is off the screen and the one
    // at {3, 0} is dead. With -1 nothing is repeated.
    EXPECT_EQ(targets.GetEnemiesOrderedBySqrMagnitudeFromPlayer(found, -1), (EnemyViews{near, far, beside}));
    found.clear();
    // The order now counts from the first enemy, near: beside is 5 units from it and far is 11, so
    // these two change places.
    EXPECT_EQ(targets.GetClosestEnemiesToFirstEnemyPositions(found, 3), (EnemyViews{near, beside, far}));

    Kill(beside->Model());
    found = {far};
    // The list keeps what it held and gains four. The living are near and far, and the two places
    // left over repeat all but the last of them, which is near both times.
    EXPECT_EQ(targets.GetEnemiesOrderedBySqrMagnitudeFromPlayer(found, 4), (EnemyViews{far, near, far, near, near}));

    std::array<Vec2, 3> positions;
    // Two living enemies for three places: the first two must differ, and the third repeats the
    // second.
    targets.GetRandomEnemyPositions(positions);
    EXPECT_NE(positions[0], positions[1]);
    EXPECT_EQ(positions[1], positions[2]);
}

TEST_F(EnemyTest, TheSpiderWaitsForItsWaveThenHatchesAndSpitsAndTakesItsWebsWithIt) {
    SingleRoomBackgroundView& room = Resolve<ILevelBackgroundPresenter>().SwitchToSingleRoom();
    Spawner().SpawnBoss({.WaveType = WaveType::Boss}, room);
    // The boss was added last. The pair is copied out because the list changes as spiderlings join
    // it.
    const auto [model, view] = Spawner().SpawnedEnemies().back();
    // Turns empty when the view is destroyed, which the plain pointer could not tell.
    const Handle<EnemyView> spider = view;
    // Taken while the spider lives, since the webs are still looked for under this node after its
    // death.
    Node& field = *view->GetNode().Parent();
    const auto hasWeb = [&] {
        return std::ranges::any_of(field.GetAllInChildren<EnemyBossSpiderWebView>(), &Component::IsActive);
    };
    int spiderlings = 0;
    Events()
        .OnEnemySpawned()
        .Subscribe(
            [&](IEnemyModel* enemy) { spiderlings += enemy->EnemyId() == EnemyId::Normal(EnemyNormalType::Spider); })
        .AddTo(Watching);

    const Vec2 start = view->Position();
    Wait(0.3f);
    EXPECT_EQ(view->Position(), start);

    // The test announces the wave itself, so whatever the spider does from here on follows from
    // this event.
    Events().OnWaveStarted().OnNext(1);
    WaitUntil([&] { return spiderlings > 0; }, "a spiderling", 10);
    WaitUntil(hasWeb, "a web", 3);
    EXPECT_NE(view->Position(), start);

    Kill(*model);
    EXPECT_EQ(Resolve<IBossHealthModel>().Fraction().Value(), 0);
    WaitUntil([&] { return !spider; }, "the end of its death", 4);
    EXPECT_FALSE(hasWeb());
    EXPECT_EQ(Spawner().FindView(*model), nullptr);
}

} // namespace

} // namespace brackwold
