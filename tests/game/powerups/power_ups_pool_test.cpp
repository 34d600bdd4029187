/*
 * Checks how picked weapons fire, grow, evolve and take up tomes, rage and forge options. Most
 * tests prepare the savegame first, if they need to, then call Start(), which builds a second pair
 * of pools over the small tuning, and move time on by hand with TryShoot(). Damage is compared as
 * a ratio where bonuses from outside the tuning would blur it. The closing tests use the real
 * tuning to compare firing at several frame rates and to follow a tome's bonus to the player.
 */
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/models/power_ups_pool.h"
#include "game/powerups/modifiers/stat_modifier_pool.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/i_player_stats_model.h"
#include "playtest/core/scenes.h"
#include "tests/game/run_fixture.h"

#include <list>
#include <map>

namespace brackwold {
namespace {

// The Sword has two levels, with damage 20 and 30. Its first forge level offers a flat 100 damage
// marked Normal, or a cooldown cut by 99% without such a mark; the second switches on the effect
// that its Bleed waits for.
constexpr std::string_view Tuning = R"({
    "Sword": {"Icon": "", "Evolution": "EvolutionSword", "EvolutionRequirement": "WeaponArea",
              "Stats": {"WeaponDamage": 20, "WeaponCooldown": 2, "ProjectileAmount": 1.2},
              "Upgrades": [{"WeaponDamage": 10}],
              "StatusEffects": [{"Type": "Bleed", "Multiplier": 0.5, "EnabledByUniqueEffectType": "SwordSharpEdge"}],
              "WeaponsmithUpgradeLevels": [
                  [{"StatEffect": ["WeaponDamage", "Flat", 100], "WeaponModificationType": "Normal"},
                   {"StatEffect": ["WeaponCooldown", "PercentMultiply", -0.99]}],
                  [{"UniqueEffectType": "SwordSharpEdge"}]]},
    "EvolutionSword": {"Icon": "", "WeaponType": "Evolution", "Stats": {"WeaponDamage": 200, "WeaponCooldown": 1},
                       "Upgrades": [{"WeaponDamage": 50}]}})";

/// A real run in its first wave, with a second pair of pools over the tuning above whose clocks only the test runs.
class PowerUpsPoolTest : public RunTest {
protected:
    // Kept out of the constructor because a test must write its forge options or saved run before
    // the pools are built. The scope hangs below the run's innermost one, so its bindings of the
    // config and both pools win over the run's.
    void Start() {
        _scope.emplace(&InnermostScope());
        _scope->BindInterfacesToInstance(_config);
        _scope->BindInterfacesAsSingleTo<PowerUpsPool, IPowerUpsPool>();
        _scope->BindInterfacesAsSingleTo<StatModifierPool, IStatModifierPool>();
        _scope->Start();
        Sword().OnShoot().Subscribe([this] { ++Shots; }).AddTo(_scope->Lifetime());
    }

    void Forge(std::initializer_list<int> options) {
        // The position in the list is the forge level, from 1, and the value the option: {1, 0}
        // takes option 1 at level 1 and option 0 at level 2.
        for (int level = 1; const int option : options)
            Resolve<ICollectionPersistence>().GetWeapon(WeaponId::Sword).SetWeaponsmithOption(level++, option);
    }

    IPowerUpsPool& Pool() { return _scope->Resolve<IPowerUpsPool>(); }
    IWeaponModel& Sword() { return Pool().Weapon(WeaponId::Sword); }
    IWeaponModel& Evolution() { return Pool().Weapon(WeaponId::EvolutionSword); }

    // Counts the Sword's shots alone; the evolution's are not in it.
    int Shots = 0;

private:
    // Declared before the scope that binds it, so it is destroyed after that scope.
    const PowerUpsConfig _config{
        {}, ParseRecord<OrderedDictionary<WeaponId, WeaponData>>(Tuning, JsonFormat::Tuning()), {}};
    std::optional<Container> _scope;
};

TEST_F(PowerUpsPoolTest, APickedWeaponFiresOnceAndThenWaitsForItsPresenterAndItsCooldown) {
    Start();
    Pool().TryShoot(10);
    EXPECT_EQ(Shots, 0);

    Sword().Upgrade();
    Pool().TryShoot(0.01f);
    // Ten seconds bring no second shot, as the cooldown does not run until StartCooldown() is
    // called.
    Pool().TryShoot(10);
    EXPECT_EQ(Shots, 1);

    Sword().StartCooldown();
    Pool().TryShoot(1.9f);
    EXPECT_EQ(Shots, 1);
    // Together 2.1 seconds, just past the cooldown of 2.
    Pool().TryShoot(0.2f);
    EXPECT_EQ(Shots, 2);

    // The second upgrade raises the level and is not counted as another pick.
    Sword().Upgrade();
    EXPECT_EQ(Resolve<ICollectionPersistence>().GetWeapon(WeaponId::Sword).TimesPicked().Value(), 1);
}

TEST_F(PowerUpsPoolTest, AShotFollowsTheLevelTheTomesAndRage) {
    Start();
    Sword().Upgrade();
    const ShootDto first = Sword().CreateShotDto();
    // An amount of 1.2 comes out as 2 whole projectiles. The Bleed is absent because its unique
    // effect was not forged.
    EXPECT_EQ(first.ProjectileAmount, 2);
    EXPECT_EQ(first.StatusEffects.Count(), 0);

    Sword().Upgrade();
    EXPECT_FLOAT_EQ(Sword().CreateShotDto().ProjectileDamage, first.ProjectileDamage * 1.5f);
    Pool().Tome(TomeId::WeaponDamage).Upgrade();
    // The level alone gives 1.5 times the first damage, so anything above 1.51 must come from the
    // tome.
    EXPECT_GT(Sword().CreateShotDto().ProjectileDamage, first.ProjectileDamage * 1.51f);

    auto& modifiers = Resolve<StatModifierPool>();
    modifiers.PickUpRageEffect().SetEnabled(true);
    EXPECT_TRUE(modifiers.AnyRageEffectsActive().Value());
    EXPECT_LT(Sword().CreateShotDto().WeaponCooldown, first.WeaponCooldown);
    modifiers.PickUpRageEffect().SetEnabled(false);
    EXPECT_EQ(Sword().CreateShotDto().WeaponCooldown, first.WeaponCooldown);
}

TEST_F(PowerUpsPoolTest, AWeaponEvolvesAtItsLastLevelWithItsTomeAndThenFallsSilent) {
    Start();
    Sword().MaxOut();
    // The last level alone is not enough; the tome named as EvolutionRequirement has to be held
    // too.
    EXPECT_FALSE(Pool().IsWeaponReadyToEvolve(WeaponId::Sword));
    Pool().Tome(TomeId::WeaponArea).Upgrade();
    EXPECT_TRUE(Pool().IsWeaponReadyToEvolve(WeaponId::Sword));

    Evolution().Upgrade();
    // The Sword has not fired yet and would shoot at once here if the evolution had not silenced
    // it.
    Pool().TryShoot(10);
    EXPECT_FALSE(Pool().IsWeaponReadyToEvolve(WeaponId::Sword));
    EXPECT_EQ(Shots, 0);
}

TEST_F(PowerUpsPoolTest, ARunResumedWithALevelledEvolutionKeepsItsBaseWeaponSilent) {
    RunSavegame run;
    // The tuning ends at level 1, counted from 0, so a saved level of 7 is cut back to 1.
    run.Weapons.Add(static_cast<int>(WeaponId::Sword), {.Level = 7});
    run.Weapons.Add(static_cast<int>(WeaponId::EvolutionSword), {.Level = 1});
    Resolve<IProgressPersistence>().PersistRun(run);
    Start();

    EXPECT_EQ(Sword().Level().Value(), 1);
    EXPECT_TRUE(Sword().IsEvolved().Value());
}

TEST_F(PowerUpsPoolTest, ForgeOptionsReachTheirTargetsAndNoCooldownFallsBelowATenth) {
    Forge({1, 0});
    Start();
    Sword().Upgrade();
    Evolution().Upgrade();

    const ShootDto shot = Sword().CreateShotDto();
    // The cut of 99% would leave 0.02, but a tenth of the weapon's own 2 is the floor. The
    // evolution's 1 stops at 0.1, which also shows that an option without a mark reaches it.
    EXPECT_FLOAT_EQ(shot.WeaponCooldown, 0.2f);
    EXPECT_FLOAT_EQ(Evolution().CreateShotDto().WeaponCooldown, 0.1f);
    EXPECT_FLOAT_EQ(shot.StatusEffects[StatusEffectType::Bleed].value().Damage, shot.ProjectileDamage / 2);
}

TEST_F(PowerUpsPoolTest, ASavedForgeOptionThatIsGoneFallsBackToTheFirstAndStaysSaved) {
    // Neither option 5 nor a third forge level exists in the tuning.
    Forge({5, 0, 0});
    Start();
    Sword().Upgrade();
    Evolution().Upgrade();

    // The first option gives the Sword 20 + 100 = 120 against the evolution's 200, hence 0.6. Had
    // the Normal option reached the evolution as well, it would be 120 / 300 = 0.4.
    EXPECT_FLOAT_EQ(Sword().CreateShotDto().ProjectileDamage / Evolution().CreateShotDto().ProjectileDamage, 0.6f);
    EXPECT_EQ(Resolve<ICollectionPersistence>().GetWeapon(WeaponId::Sword).WeaponsmithLevels()[0], 5);
}

TEST_F(PowerUpsPoolTest, ThePickedWeaponsLogWhatChangedTheirStats) {
    std::vector<std::string> lines;
    const LogRedirect collecting([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Start();
    Sword().Upgrade();
    Step(2);
    // Drops what the pick itself logged, so that only the changes made by the tomes are counted.
    lines.clear();

    Pool().Tome(TomeId::WeaponDamage).Upgrade();
    Pool().Tome(TomeId::WeaponArea).Upgrade();
    Step(2);
    const auto has = [&](std::string_view text) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    // The tome multiplies the 20.600 by 1.1. Two tomes are upgraded together, yet this entry may
    // come only once.
    EXPECT_EQ(has("Sword Stats Changed\nWeaponDamage Changed from 20.600 to  22.660"), 1)
        << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_EQ(has("EvolutionSword"), 0);
}

/// How many shots each weapon with a cooldown fires in ten seconds of frames at one rate, and how many it should.
struct Volleys {
    std::map<std::string, int> Fired;
    // Has no entry for a weapon with ClockRunsWith set, whose shots cannot be worked out from the
    // cooldown alone.
    std::map<std::string, int> Due;
};

/// Fires in a pool of the real tuning whose shots start the next cooldown at once. Evolutions fire in a pool of their
/// own, since they silence their base weapons.
Volleys FireForTenSeconds(Container& game, std::list<Container>& scopes, int framesPerSecond, bool evolutions) {
    Container& scope = scopes.emplace_back(&game);
    scope.BindInterfacesAsSingleTo<PowerUpsPool, IPowerUpsPool>();
    scope.Start();
    Volleys volleys;
    for (const auto& [id, weapon] : scope.Resolve<IPowerUpsPool>().Weapons()) {
        // Without evolutions this keeps the weapons that can evolve, and with them those that
        // cannot.
        if (weapon->WeaponData().CanEvolve() == evolutions || !weapon->Stats().ContainsKey(StatType::WeaponCooldown))
            continue;
        if (!weapon->IsActive())
            weapon->Upgrade();
        // The reference stays valid while further weapons are added, because a std::map does not
        // move its entries.
        int& fired = volleys.Fired[std::string(EnumName(id))];
        weapon->OnShoot().Subscribe([&fired, weapon] { ++fired, weapon->StartCooldown(); }).AddTo(scope.Lifetime());
        // The first shot comes at once, and then one for each cooldown that ends within the ten seconds.
        if (!weapon->WeaponData().ClockRunsWith) {
            // The 1e-3 makes up for rounding: 0.1f is slightly more than 0.1, so 10 / cooldown
            // falls just short of 100 and would be floored to 99. With it the weapon is due 101
            // shots.
            const double cooldown = std::max(weapon->GetCurrentEffectValue(StatType::WeaponCooldown), 0.1f);
            volleys.Due[std::string(EnumName(id))] = 1 + static_cast<int>(std::floor(10 / cooldown + 1e-3));
        }
    }
    const float frame = 1.0f / static_cast<float>(framesPerSecond);
    for (int frames = 10 * framesPerSecond; frames > 0; --frames)
        scope.Resolve<IPowerUpsPool>().TryShoot(frame);
    // Ends the subscriptions, which count into volleys, before it is returned.
    scope.Dispose();
    return volleys;
}

TEST_F(RunTest, EveryWeaponFiresAsOftenAtThirtySixtyAndAHundredAndFortyFourFramesASecond) {
    // They last as long as the test, as a scope is released after its frame.
    std::list<Container> scopes;
    for (const bool evolutions : {false, true}) {
        const Volleys atSixty = FireForTenSeconds(InnermostScope(), scopes, 60, evolutions);
        // Guards against a pass with next to nothing compared.
        ASSERT_GT(atSixty.Fired.size(), 10U);
        for (const auto& [weapon, due] : atSixty.Due)
            EXPECT_EQ(atSixty.Fired.at(weapon), due) << weapon;
        // Compares the whole of Fired, so weapons without an entry in Due are checked here too.
        for (const int rate : {30, 144})
            EXPECT_EQ(FireForTenSeconds(InnermostScope(), scopes, rate, evolutions).Fired, atSixty.Fired)
                << rate << " frames a second";
    }
}

TEST_F(PowerUpsPoolTest, TomesReachThePlayerAndLeaveWithTheRun) {
    const IStat& coins = Resolve<IPlayerStatsModel>().Get(StatType::CoinsBonus);
    const double before = coins.Value();
    // Start() was not called, so this is the run's own pool with the real tuning.
    Resolve<IPowerUpsPool>().Tome(TomeId::GoldBonus).MaxOut();
    EXPECT_GT(coins.Value(), before);

    EnterScene(*this, SceneIndex::Main);
    EXPECT_LE(coins.Value(), before);
}

} // namespace
} // namespace brackwold
