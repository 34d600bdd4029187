/*
 * Completes the stored enemy catalogue and answers lookups in it. FromStored derives types,
 * figures, previews and terms from the entries' keys, and the text getters later build their
 * translation keys on those terms. Values given in the config are kept.
 */
#include "game/enemies/enemy_collection_config.h"

#include "base/text/strings.h"
#include "game/localisation/script_localization.h"

namespace brackwold {

namespace {

/// Weapons and wings reach well beyond the body.
constexpr float FigureWidthPerRadius = 4;

// Writes just into empty text, so a configured value survives.
void DefaultTo(std::string& text, std::string_view prefix, std::string_view typeName) {
    if (text.empty())
        text = std::string(prefix) + ToSnakeCase(typeName);
}

/// The bake draws one of every figure.
void DefaultToPreview(SpriteRef& preview, const FigureRef& figure) {
    if (preview.Name.empty())
        preview.Name = "previews/" + figure.Name;
}

} // namespace

std::string CollectionEnemyData::Name() const {
    return Translate(Term + "_name");
}

std::string CollectionEnemyData::Description() const {
    return Translate(Term + "_description");
}

std::string CollectionEnemyData::EliteAppearText() const {
    return CustomEliteAppearTerm.empty() ? ScriptLocalization::elite_enemy_incoming()
                                         : Translate(CustomEliteAppearTerm);
}

Rect CollectionEnemyData::VisualBounds() const {
    // Centred on the origin, hence relative to the enemy's position. The default radius of 0.3
    // gives a box 1.2 wide.
    return Rect::FromCenter({}, Vec2::Uniform(ColliderRadius * FigureWidthPerRadius));
}

std::string CollectionBossData::Name() const {
    return Translate(Term + "_name");
}

std::string CollectionBossData::Description() const {
    return Translate(Term + "_description");
}

const CollectionEnemyData& EnemyCollectionConfig::Enemy(EnemyNormalType type) const {
    if (const CollectionEnemyData* enemy = EnemiesById.Find(type))
        return *enemy;
    throw std::out_of_range(fmt::format("{} not setup in config.", type));
}

const CollectionBossData& EnemyCollectionConfig::Boss(EnemyBossType type) const {
    if (const CollectionBossData* boss = BossesByType.Find(type))
        return *boss;
    throw std::out_of_range(fmt::format("{} not setup in config.", type));
}

std::string EnemyCollectionConfig::SingleResistances() const {
    return ScriptLocalization::singleResistances();
}

std::string EnemyCollectionConfig::MultipleResistances() const {
    return ScriptLocalization::multipleResistances();
}

EnemyCollectionConfig EnemyCollectionConfig::FromStored(const EnemyCollectionData& data) {
    // Works on a copy, so the stored data stays as it was read.
    EnemyCollectionConfig config{data};
    for (auto& [type, enemy] : config.EnemiesById) {
        enemy.Type = type;
        DefaultTo(enemy.Figure.Name, "", EnumName(type));
        // Must follow the figure's default, since the preview path is built from the figure's
        // name.
        DefaultToPreview(enemy.PreviewSpriteReference, enemy.Figure);
        DefaultTo(enemy.Term, "enemy_", EnumName(type));
    }
    for (auto& [type, boss] : config.BossesByType) {
        // The type isn't among the boss record's fields, so the key is its source.
        boss.Type = type;
        // FrostWorm becomes boss_frost_worm, its preview previews/boss_frost_worm, and its name is
        // looked up as boss_frost_worm_name.
        DefaultTo(boss.Figure.Name, "boss_", EnumName(type));
        DefaultToPreview(boss.PreviewSpriteReference, boss.Figure);
        DefaultTo(boss.Term, "boss_", EnumName(type));
    }
    return config;
}

} // namespace brackwold
