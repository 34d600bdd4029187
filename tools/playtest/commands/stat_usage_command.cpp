/*
 * Lists the sources of one stat by walking the tuning's configs and comparing their entries with
 * the stat asked for. RunStatUsage launches a game to resolve those configs from, and
 * StatUsageFinder then runs one List method per section. Each List method sets _heading and sends
 * its matches to Add, directly or through CheckForUsage, and Add prints the pending heading ahead
 * of the first match. A section without matches therefore prints nothing, as the next one
 * overwrites its heading.
 */
#include "base/inject/container.h"
#include "base/records/serialization.h"
#include "engine/device/command_line.h"
#include "game/meta/talents/talent_config.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "playtest/core/command.h"
#include "playtest/core/harness.h"

namespace brackwold {

namespace {

/// Prints every place where the tuning sets one stat, so that balancing sees all of its sources at once.
class StatUsageFinder {
public:
    StatUsageFinder(Harness& game, StatType stat) : _game(game), _stat(stat) {}

    void SearchStat() {
        fmt::print("Stat: {}\n", _stat);
        // Find gives a null pointer for a stat without a default, and the line is then left out.
        if (const float* base = _heroes.DefaultBaseStats.Find(_stat))
            fmt::print("Base Value: {}\n", *base);
        ListWeapons();
        ListTomes();
        ListTalents();
        ListHeroEffects();
        ListCompoundEffects();
        ListForge();
        ListPromotions();
        ListOtherEffects();
    }

private:
    /// A heading is printed with the first line below it.
    void Add(const std::string& line) {
        // The exchange leaves _heading empty, so later lines of the same section skip this branch.
        if (!_heading.empty())
            fmt::print("\n{}\n", std::exchange(_heading, {}));
        fmt::print("    {}\n", line);
    }

    // Prints one line per match, so a source with two effects on the stat appears twice. Callers
    // with a single effect wrap it in braces as a list of one. With {:g} a value of 0.50 prints as
    // 0.5.
    void CheckForUsage(const std::string& source, const std::vector<StatEffectData>& effects) {
        for (const StatEffectData& effect : effects) {
            if (effect.StatType == _stat)
                Add(fmt::format("{} | {} | {:g}", source, effect.OperationType, effect.Value));
        }
    }

    void ListWeapons() {
        // Set before the search, or the matches would land under the section printed last.
        _heading = "Weapon Stats (Max Lvl)";
        for (const WeaponData& weapon : _powerUps.Weapons) {
            // The last upgrade level stands for the highest, so a weapon that has the stat must
            // have at least one level.
            if (weapon.Stats.ContainsKey(_stat))
                Add(fmt::format("{} | {:g}", weapon.WeaponId, weapon.UpgradeLevels.back().GetStatValue(_stat)));
        }
    }

    void ListTomes() {
        _heading = "Tomes (Max Lvl)";
        for (const TomeData& tome : _powerUps.Tomes) {
            for (const StatEffectPerLevelData& effect : tome.Stats) {
                // The level count serves as the level number: a tome with 10 levels is read at
                // level 10.
                const auto value = static_cast<float>(effect.GetValueAtLevel(tome.LevelCount));
                CheckForUsage(fmt::format("{}", tome.TomeId), {{effect.StatType, effect.OperationType, value}});
            }
        }
    }

    void ListTalents() {
        _heading = "Talents (Max Lvl)";
        for (const TalentData& talent : _game.Resolve<const TalentConfig>().Talents) {
            const StatEffectPerLevelData& effect = talent.StatEffect;
            // An effect per level has no single value, so it is worked out at the highest level
            // and wrapped as a plain effect for the comparison.
            const auto value = static_cast<float>(effect.GetValueAtLevel(talent.MaxLevel));
            CheckForUsage(fmt::format("Talent{}", talent.Id), {{effect.StatType, effect.OperationType, value}});
        }
    }

    void ListHeroEffects() {
        _heading = "Hero Effects";
        for (const CharacterData* hero : _heroes.Heroes()) {
            for (const HeroUnlockableEffectData& effect : hero->UnlockableEffects) {
                const std::string source = fmt::format("{}.UnlockableEffect.Lvl{}{}", hero->Id, effect.UnlockLevel,
                                                       effect.IsGlobalEffect ? " | GLOBAL" : "");
                // A unique effect is passed over, as only the others are read through StatEffect.
                if (!effect.EffectData.IsUniqueEffect())
                    CheckForUsage(source, {effect.EffectData.StatEffect});
            }
        }
    }

    void ListCompoundEffects() {
        _heading = "Compound Effects";
        for (const CompoundEffectData& effect : _effects.CompoundEffects) {
            // Goes straight to Add because the line names two stats, the source that matched and
            // the target it feeds.
            if (effect.SourceStatType == _stat)
                Add(fmt::format("Source: {} | {} | Target: {}", _stat, effect.OperationType, effect.TargetStatType));
        }
    }

    void ListForge() {
        _heading = "Forge Effects";
        for (const WeaponData& weapon : _powerUps.Weapons) {
            // Levels are numbered from 1 by their place in the list, so the first entry prints as
            // Lvl1, and a level without a match still counts.
            int level = 0;
            for (const WeaponsmithUpgradeLevel& options : weapon.WeaponsmithUpgradeLevels) {
                ++level;
                for (const WeaponsmithUpgradeOption& option : options) {
                    if (option.IsStatModifier())
                        CheckForUsage(
                            fmt::format("{}.Lvl{} | {}", weapon.WeaponId, level, option.WeaponModificationType),
                            {option.StatEffect});
                }
            }
        }
    }

    void ListPromotions() {
        _heading = "Promotion Stat Per Hero";
        // The value printed is the gain for one promotion level, not the total at the highest as
        // for tomes and talents.
        for (const auto& [hero, stat] : _game.Resolve<const HeroPromotionConfig>().PromotionSpecificStatsByHero)
            CheckForUsage(fmt::format("{}", hero),
                          {{stat.StatType, stat.OperationType, stat.ModifierPerPromotionLevel}});
    }

    void ListOtherEffects() {
        _heading = "Other Effects";
        for (const auto& [type, effect] : _effects.ToggleableUniqueEffects) {
            for (const ToggleableUniqueEffectMapping& mapping : effect.EffectsMappings) {
                // The weapon's id is printed only for a mapping that does not target all: the
                // source starts with [All] or with the id in brackets.
                const bool isForAll = mapping.EffectTargetType == EffectTargetType::All;
                const std::string target = isForAll ? "All" : fmt::format("{}", mapping.WeaponId);
                CheckForUsage(fmt::format("[{}] EffectsConfig.ToggleableUniqueEffects.{}", target, type),
                              mapping.StatEffects);
            }
        }
        // These lists have no owner to name, so the source is the config's field. They still fall
        // under the heading set above.
        CheckForUsage("EffectsConfig.FinalRageEffects", _effects.FinalRageEffects);
        CheckForUsage("EffectsConfig.PickUpRageEffects", _effects.PickUpRageEffects);
        CheckForUsage("BattlePassConfig.BpBonusStatEffects",
                      _game.Resolve<const BattlePassConfig>().BpBonusStatEffects);
    }

    // Must stay above the config references: members are initialised in the order of declaration,
    // and those below call Resolve on this one.
    Harness& _game;
    StatType _stat;
    const PowerUpsConfig& _powerUps = _game.Resolve<const PowerUpsConfig>();
    const EffectsConfig& _effects = _game.Resolve<const EffectsConfig>();
    const HeroConfig& _heroes = _game.Resolve<const HeroConfig>();
    std::string _heading;
};

void RunStatUsage(CommandLine& arguments, const HarnessOptions& options) {
    // Converted before the launch, so that the word is dealt with before any long work.
    const auto stat = FromText<StatType>(arguments.Take("STAT"));
    arguments.RequireEnd();
    Harness game(options);
    StatUsageFinder(game, stat).SearchStat();
}

const Registered<Command> StatUsage({"stat", "STAT", "lists where the tuning sets a stat", RunStatUsage});

} // namespace

} // namespace brackwold
