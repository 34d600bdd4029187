/*
 * Fires the elemental weapons at dummies on a WeaponRange and checks how their damage, fires,
 * sounds and companions unfold over time. Chains and fireballs are measured by one helper that
 * records each hit as a share of the weapon's damage. The other tests let time pass and then count
 * the active views of a type. Evolved weapons are tested with their base weapon disabled, so that
 * its hits and views do not mix with theirs.
 */
#include "engine/audio/audio_source.h"
#include "game/app/pause/i_pause_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/areas/weapon_burning_area_view.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/weapons/dragon_breath/dragon_breath_presenter.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/powerups/weapons/shared/dragon_breath_view.h"
#include "game/run/player/companions/dragon/dragon_companion_view.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class ElementalWeaponsTest : public GameTest {
protected:
    /// The damage of each hit on a dummy, as a share of the weapon's, within half a second of one shot.
    std::vector<float> SharesOfOneShot(WeaponRange& range, const std::vector<Vec2>& dummies) {
        std::vector<float> shares;
        Disposer watching;
        const float full = range.Weapon().GetCurrentEffectValue(StatType::WeaponDamage);
        for (const Vec2 offset : dummies) {
            // Every dummy writes into the same list, so the shares stand in the order of the hits,
            // not of the dummies. A lone dummy that is struck twice gives two entries.
            range.SpawnDummy(offset)
                .Model()
                .OnEnemyDamaged()
                .Subscribe([&](const EnemyDamagedEvent& hit) { shares.push_back(hit.ActualDamageDealt / full); })
                .AddTo(watching);
        }
        // Restarting the cooldown puts off the weapon's own next shot, so that the hits counted
        // below come from the explicit Shoot().
        range.Weapon().StartCooldown();
        Step(3);
        range.Weapon().Shoot();
        Wait(0.7f);
        return shares;
    }

    Vec2 Facing() { return Resolve<PlayerHeroView>().Direction(); }
};

TEST_F(ElementalWeaponsTest, AChainWeakensWithEachJumpUntilItsDurationIsSpent) {
    WeaponRange range(*this, WeaponId::ChainLightning);

    const std::vector<float> shares = SharesOfOneShot(range, {{3, 0}, {-3, 0}, {0, 5}});

    ASSERT_EQ(shares.size(), 3);
    // Both ratios are taken against the first hit, so whatever scales the whole chain cancels out.
    // If the first hit deals 100, the next two should deal about 90 and 80.
    EXPECT_NEAR(shares[1] / shares[0], 0.9f, 0.04f);
    EXPECT_NEAR(shares[2] / shares[0], 0.8f, 0.04f);
}

TEST_F(ElementalWeaponsTest, ALoneEnemyIsStruckOnceByAChain) {
    WeaponRange range(*this, WeaponId::ChainLightning);

    EXPECT_EQ(SharesOfOneShot(range, {{3, 0}}).size(), 1);
}

TEST_F(ElementalWeaponsTest, ALoneEnemyIsStruckTwiceByEachEvolvedChain) {
    WeaponRange range(*this, WeaponId::EvolutionChainLightning);
    range.Weapon().MaxOut();
    // The base weapon would strike the same dummy and spoil the exact count. With a projectile
    // amount of 3, for example, the evolved weapon alone must land 6 hits.
    Resolve<IPowerUpsPool>().Weapon(WeaponId::ChainLightning).Disable();

    EXPECT_EQ(SharesOfOneShot(range, {{3, 0}}).size(),
              2 * range.Weapon().GetCurrentEffectValue(StatType::ProjectileAmount));
}

TEST_F(ElementalWeaponsTest, AFireballHitsAndThenBlastsTheEnemyThatStoppedIt) {
    WeaponRange range(*this, WeaponId::FireStaff);

    const std::vector<float> shares = SharesOfOneShot(range, {Facing() * 3.5f});

    ASSERT_EQ(shares.size(), 2);
    // With a single dummy in the line of fire, both hits are on the same enemy: first the direct
    // hit, then the stronger blast.
    EXPECT_GT(shares[1], shares[0]);
}

TEST_F(ElementalWeaponsTest, OnlyTheBurningLeaveScorchedEarth) {
    WeaponRange range(*this, WeaponId::FireStaff, WeaponKit::FirstForgeOptions);
    const auto firesAfterKill = [&](const StatusEffectDtoList& effects) {
        IEnemyModel& enemy = range.SpawnDummy({5, 0}).Model();
        // The effects must be applied by a hit that leaves the enemy alive, so that it is already
        // burning, or not, when the second hit kills it. Twice the maximum health is more than it
        // can have left.
        enemy.Hit({.Damage = 1, .StatusEffectDtos = effects});
        enemy.Hit({.Damage = 2 * enemy.MaxHp()});
        Step(2);
        return ActiveViews<WeaponBurningAreaView>(*this).size();
    };

    // The count covers all active fires, not just those of this kill, so the case that leaves none
    // has to come first.
    EXPECT_EQ(firesAfterKill({}), 0);
    EXPECT_EQ(firesAfterKill(StatusEffectDto::Burn(1, 3, 1, 1)), 1);
}

TEST_F(ElementalWeaponsTest, FrostBlastsAlternateAndMoveOutPairByPair) {
    WeaponRange range(*this, WeaponId::IceGauntlet);
    range.Weapon().MaxOut();
    range.Weapon().Shoot();
    Wait(0.8f);

    std::vector<std::pair<int, int>> offsetsAndSides;
    for (const BriefStrikeView* blast : ActiveViews<BriefStrikeView>(*this)) {
        const Vec2 offset = blast->Position() - Resolve<PlayerHeroView>().Position();
        // Each blast is reduced to two whole numbers: how far it lies along the hero's facing, and
        // 1 or -1 for whether its up vector points with or against that facing.
        offsetsAndSides.emplace_back(std::lround(Dot(offset, Facing())),
                                     std::lround(Dot(blast->GetNode().Up(), Facing())));
    }
    // The order counts in this comparison. The first pair lies at 0 and the second one unit
    // further, and within each pair the forward blast comes before the backward one.
    EXPECT_EQ(offsetsAndSides, (std::vector<std::pair<int, int>>{{0, 1}, {0, -1}, {1, 1}, {1, -1}}));
}

TEST_F(ElementalWeaponsTest, AnUnpauseIsHeardOnlyFromAFlameThatBurns) {
    WeaponRange range(*this, WeaponId::DragonBreath);
    range.Weapon().Shoot();
    Step(2);
    // The sound is read again after the flame has ended, so this reference relies on the view's
    // node outliving its burning.
    const AudioSource& sound = *ActiveViews<DragonBreathView>(*this).at(0)->GetNode().GetInChildren<AudioSource>();
    const auto isHeardAfterPause = [&] {
        Resolve<IPauseService>().Pause();
        EXPECT_FALSE(sound.IsPlaying());
        Resolve<IPauseService>().Unpause();
        return sound.IsPlaying();
    };

    EXPECT_TRUE(isHeardAfterPause());
    // Waits past the end of the flame, so that the second unpause finds a sound with nothing left
    // to resume.
    Wait(range.Weapon().GetCurrentEffectValue(StatType::WeaponDuration) + 0.3f);
    EXPECT_FALSE(isHeardAfterPause());
}

TEST_F(ElementalWeaponsTest, ANewcomerToTheFlameIsBurntAtOnceUnlessTheCooldownIsShorterThanTheRateOfFire) {
    for (const float rateOfFire : {0.25f, 2.5f}) {
        WeaponRange range(*this, WeaponId::DragonBreath);
        const ChangedTuning settings(Resolve<const DragonBreathSettings>());
        settings->RateOfFire = rateOfFire;
        const float cooldown = range.Weapon().GetCurrentEffectValue(StatType::WeaponCooldown);
        // When the cooldown is shorter than the rate of fire, the first burn is late by the
        // difference. A rate of 2.5 with a cooldown of 2 would mean 0.5 seconds: no damage after
        // 0.2 seconds, some after 1.2. A difference of 1 or more could outlast the second wait.
        ASSERT_LT(rateOfFire - cooldown, 1);
        range.SpawnDummy(Facing() * 2);
        range.Weapon().Shoot();
        Wait(0.2f);
        EXPECT_EQ(range.Damage() > 0, cooldown >= rateOfFire) << "rate of fire " << rateOfFire;
        Wait(1);
        EXPECT_GT(range.Damage(), 0) << "rate of fire " << rateOfFire;
    }
}

TEST_F(ElementalWeaponsTest, TheWhelpsBurnOnWhenTheEvolvedBreathEndsInALineOfFires) {
    WeaponRange range(*this, WeaponId::EvolutionDragonBreath, WeaponKit::FirstForgeOptions);
    Resolve<IPowerUpsPool>().Weapon(WeaponId::DragonBreath).Disable();
    range.Weapon().Shoot();
    Wait(range.Weapon().GetCurrentEffectValue(StatType::WeaponDuration) + 0.1f);

    // The breath is over by now, so its three fires and the two auras that still burn are what it
    // leaves behind.
    EXPECT_EQ(ActiveViews<WeaponBurningAreaView>(*this).size(), 3);
    EXPECT_EQ(ActiveViews<DamageAuraView>(*this).size(), 2);
}

TEST_F(ElementalWeaponsTest, TheDragonWakesBurnsIsRenewedAndLeaves) {
    WeaponRange range(*this, WeaponId::DragonBreath);
    // With the weapon silenced, any health the dummy loses is the dragon's doing.
    range.Disarm();
    const IEnemyModel& dummy =
        range.SpawnDummy(Resolve<PlayerHeroView>().CharacterPivot().Right() * -1.5f + Facing() * 4).Model();
    auto& dragon = Resolve<DragonCompanionView>();

    dragon.ActivateFor(Resolve<PlayerHeroView>().Position(), 10, 2, 1);
    Wait(0.5f);
    // The dragon is still waking after half a second, and its 2 seconds have not begun to run.
    EXPECT_EQ(dragon.TimeLeft(), 0);
    Wait(2);
    EXPECT_LT(dummy.CurrentHp(), dummy.MaxHp());
    dragon.ActivateFor({}, 10, 1, 1);
    // A dragon that is already awake takes the new time at once, without waking again, and the new
    // second is not added to what was left.
    EXPECT_EQ(dragon.TimeLeft(), 1);
    Wait(1.1f);
    EXPECT_FALSE(dragon.IsActive());
}

} // namespace

} // namespace brackwold
