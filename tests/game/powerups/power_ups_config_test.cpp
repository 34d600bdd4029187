/*
 * Builds power-up configs from small JSON texts and checks what is derived from them: levels,
 * evolution recipes, unlocks and the texts shown to the player. ConfigOf() parses and completes a
 * config in one go, so a broken entry already throws there, while a missing text throws only when
 * a description is asked for. Descriptions carry markup, which WithoutTags() strips before the
 * comparison. The last two tests need no config and cover the saved forge levels and the list of
 * status effects.
 */
#include "base/records/serialization.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_persistence.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weaponsmith_option_display.h"
#include "tests/game/game_fixture.h"

#include <regex>

namespace brackwold {
namespace {

using Weapons = OrderedDictionary<WeaponId, WeaponData>;

// Only the weapons are filled in; the other two parts stay empty, so whatever a test finds in the
// config comes from its own JSON.
PowerUpsConfig ConfigOf(std::string_view weapons) {
    return {{}, ParseRecord<Weapons>(weapons, JsonFormat::Tuning()), {}};
}

std::string WithoutTags(const std::string& text) {
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

// Each upgrade adds to the level before it: damage goes 20, 30, 33, the cooldown 2, 2, 1.75 and
// the projectiles 1, 1, 2.
constexpr std::string_view Bombs = R"({
    "Bomb": {"Icon": "", "UnlockChapter": 2, "Evolution": "EvolutionBomb", "EvolutionRequirement": "WeaponArea",
             "Stats": {"WeaponDamage": 20, "WeaponCooldown": 2, "ProjectileAmount": 1},
             "Upgrades": [{"WeaponDamage": 10}, {"ProjectileAmount": 1, "WeaponCooldown": -0.25, "WeaponDamage": 3}],
             "WeaponsmithUpgradeLevels": [[{"UniqueEffectType": "BombStunBomb"}], [{"UpgradeType": "UnlockEvolution"}]],
             "Settings": {"Fuse": 1.5}},
    "EvolutionBomb": {"Icon": "", "WeaponType": "Evolution", "Stats": {"WeaponDamage": 200}}})";

struct BombSettings {
    // The default differs from the 1.5 in the JSON, so the test can tell a value that was read
    // from one that was not.
    float Fuse = 0;
    RECORD(BombSettings, Fuse);
};

using PowerUpsConfigTest = GameTest;

TEST_F(PowerUpsConfigTest, DerivesLevelsRecipesAndUnlocksFromAWeaponsOwnEntry) {
    const PowerUpsConfig config = ConfigOf(Bombs);
    const WeaponData& bomb = config.GetWeaponConfig(WeaponId::Bomb);

    // Level 0 holds the plain stats, so level 2 has both upgrades: 20 + 10 + 3. Level 1 does not
    // mention the cooldown and keeps the 2.
    EXPECT_EQ(bomb.UpgradeLevels.at(2).GetStatValue(StatType::WeaponDamage), 33);
    EXPECT_EQ(bomb.UpgradeLevels.at(1).GetStatValue(StatType::WeaponCooldown), 2);
    // Forge levels count from 1. The JSON gives this option no UpgradeType; it follows from the
    // unique effect being set.
    EXPECT_EQ(bomb.GetWeaponsmithUpgradeOption(1).first->UpgradeType, WeaponsmithUpgradeType::UniqueEffect);
    // The option says only that it unlocks the evolution; which one is taken from the weapon's
    // Evolution entry.
    EXPECT_EQ(bomb.GetWeaponsmithUpgradeOption(2).first->EvolutionId, WeaponId::EvolutionBomb);
    EXPECT_EQ(config.EvolutionToBaseWeaponId.Keys(), std::vector{WeaponId::EvolutionBomb});
    EXPECT_EQ(config.TomeToEvolutionCombinations.GetValue(TomeId::WeaponArea), std::vector{WeaponId::Bomb});
    EXPECT_TRUE(config.PowerUpsUnlockPerChapter.GetValue(2).Contain(WeaponId::Bomb));
    EXPECT_FALSE(config.PowerUpsUnlockPerChapter.GetValue(2).Contain(TomeId::WeaponDamage));
    // An unknown weapon gives null here, so a caller has to test the result.
    EXPECT_EQ(config.FindWeaponConfig(WeaponId::Katana), nullptr);

    Container container;
    container.BindInterfacesToInstance(config);
    BindWeaponSettings<BombSettings>(container, WeaponId::Bomb);
    EXPECT_EQ(container.Resolve<const BombSettings>().Fuse, 1.5f);
}

TEST_F(PowerUpsConfigTest, RefusesAnUpgradeOfAStatThatTheWeaponLacks) {
    EXPECT_THROW(ConfigOf(R"({"Bomb": {"Icon": "", "Stats": {"WeaponDamage": 1}, "Upgrades": [{"WeaponArea": 1}]}})"),
                 std::invalid_argument);
}

// For the bomb's level 2 the damage grows by 3, which is 15% of the first level's 20 and would be
// 10% of the 30 before it.
TEST_F(PowerUpsConfigTest, DescribesAWeaponsChangesAndATomesTotal) {
    // A percentage is of the first level's value, not of the level before.
    EXPECT_EQ(WithoutTags(ConfigOf(Bombs).GetWeaponConfig(WeaponId::Bomb).LocalizedDescription(2)),
              "Damage +15%\nCooldown -0.25s\nProjectiles +1");

    TomeData haste;
    // Each level takes off 8%, and the text for level 2, the third from 0, sums them to 24%.
    // Multiplied up, 0.92 three times over would give about 22%.
    haste.Stats = {{StatType::WeaponCooldown, StatModType::PercentMultiply, -0.08f}};
    haste.Complete(TomeId::WeaponCooldown);
    EXPECT_EQ(WithoutTags(haste.LocalizedDescription(2)), "Cooldowns are 24% shorter.");
}

TEST_F(PowerUpsConfigTest, AStatWithoutASharedLineIsWrittenInTheWeaponsOwnWords) {
    // The doubled braces are plain braces to fmt; the single pair near the end takes the extra
    // JSON, which must bring its own leading comma.
    const auto bomb = [](std::string_view lines) {
        return ConfigOf(fmt::format(R"({{"Bomb": {{"Icon": "", "Stats": {{"WeaponDamage": 20,
            "WeaponStatusEffectDuration": 1}}, "Upgrades": [{{"WeaponStatusEffectDuration": 0.5}}]{}}}}})",
                                    lines));
    };
    const PowerUpsConfig own = bomb(R"(, "UpgradeLines": {"WeaponStatusEffectDuration": "weaponstatuseffect_napalm"})");
    EXPECT_EQ(WithoutTags(own.GetWeaponConfig(WeaponId::Bomb).LocalizedDescription(1)), "Napalm time +0.5s");

    // Without a line of its own the weapon still parses, and only describing the level throws. A
    // line for a stat that the weapon lacks is refused while parsing.
    EXPECT_THROW(bomb("").GetWeaponConfig(WeaponId::Bomb).LocalizedDescription(1), std::out_of_range);
    EXPECT_THROW(bomb(R"(, "UpgradeLines": {"WeaponArea": "weaponstatuseffect_napalm"})"), std::invalid_argument);
}

TEST_F(PowerUpsConfigTest, AWeaponsUniqueEffectTakesItsTextsAndNumbersFromTheWeaponsEffectsFile) {
    const PowerUpsConfig config = ConfigOf(R"({"Bomb": {"Icon": "", "Stats": {"WeaponDamage": 20},
        "StatusEffects": [{"Type": "Stun", "EnabledByUniqueEffectType": "BombStunBomb", "Duration": 2,
                           "EffectChance": 0.25}]}})");
    const WeaponsmithUpgradeOption option{.UniqueEffectType = UniqueEffectType::BombStunBomb};
    // A copy, so the entry set below does not reach the game's own effects.
    EffectsConfig effects = Resolve<const EffectsConfig>();
    effects.UniqueEffects.SetValue(UniqueEffectType::BombStunBomb,
                                   {.Name = "bomb_stat_4_name",
                                    .Description = "unique_effect_bomb_stunBomb_description",
                                    .Numbers = {StatusEffectNumber::Duration}});

    // The weapon's own entry wins over the shared table, for the name and for the numbers.
    const WeaponsmithOptionDisplay display = DisplayOf(option, config, effects);
    EXPECT_EQ(display.Name, "Firebrand");
    // The 2s is the bomb's Duration, the number that the entry asks for, and not its EffectChance
    // of 0.25.
    EXPECT_EQ(display.Description, "Blasts have a 2s chance to stun.");
}

TEST_F(PowerUpsConfigTest, AForgeOptionIsShownAsItsStatUnlessItHasTextsOfItsOwn) {
    WeaponsmithUpgradeOption option{.StatEffect = {StatType::WeaponArea, StatModType::PercentAdd, 0.1f}};
    // Builds the display anew from the option as it is at the call, so the key set later takes
    // effect.
    const auto display = [&] { return DisplayOf(option, ConfigOf(Bombs), Resolve<const EffectsConfig>()); };
    EXPECT_EQ(display().Name, "Area");
    EXPECT_EQ(display().Description, "+10% area of effect");

    option.CustomDescriptionKey = "weaponpushbackforce_shortDescription";
    EXPECT_EQ(display().Description, "Knockback +10% area of effect");
}

TEST(WeaponPersistence, BuysTheNextForgeLevelOrSwapsABoughtOne) {
    WeaponSavegame saved = WeaponSavegame::Create(WeaponId::Bomb);
    WeaponPersistence weapon(saved);
    int changes = 0;
    const SerialDisposable watch(weapon.OnWeaponsmithOptionChanged().Subscribe([&] { ++changes; }));

    weapon.SetWeaponsmithOption(1, 0);
    // Level 1 is already bought, so this swaps its option and adds no level.
    weapon.SetWeaponsmithOption(1, 1);
    weapon.SetWeaponsmithOption(2, 0);
    // With two levels bought, 3 is the highest that may be set: a level cannot be skipped. Refused
    // calls raise no change, so the count stays at 3.
    EXPECT_THROW(weapon.SetWeaponsmithOption(4, 0), std::invalid_argument);
    EXPECT_THROW(weapon.SetWeaponsmithOption(0, 0), std::invalid_argument);

    EXPECT_EQ(saved.WeaponsmithLevels, (std::vector{1, 0}));
    EXPECT_EQ(changes, 3);
}

TEST(StatusEffectDtoList, HoldsTheLatestEffectOfEachType) {
    // The second poison replaces the first instead of adding to it, which leaves one entry with
    // damage 5.
    const StatusEffectDtoList list{StatusEffectDto::Poison(1, 3, 1), StatusEffectDto::Poison(5, 3, 1)};

    EXPECT_EQ(list[StatusEffectType::Poison]->Damage, 5);
    // Adding and removing return new lists, so list itself still counts 1 at the end.
    EXPECT_EQ(list.CopyAndAdd(StatusEffectDto::Slow(2, 0.4f)).Count(), 2);
    EXPECT_EQ(list.CopyAndRemove(StatusEffectType::Poison).Count(), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list[StatusEffectType::None], std::out_of_range);
}

} // namespace
} // namespace brackwold
