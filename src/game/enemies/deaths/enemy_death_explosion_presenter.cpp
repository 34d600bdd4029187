/*
 * Turns qualifying enemy deaths into blasts. Each death event passes a filter on the killing blow,
 * then stat and weapon-rule chances are summed and rolled, and a win spawns a pooled view that
 * deals the damage itself. Frozen enemies and weapons with a certain explosion get a further try
 * when that roll fails. SpawnExplosion skips all of this and goes straight to the spawning step.
 */
#include "game/enemies/deaths/enemy_death_explosion_presenter.h"

#include "base/random/i_random.h"
#include "base/text/strings.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/deaths/enemy_death_explosion_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_kill_rule.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

// Share of the victim's maximum health dealt by the blast: a 200 health enemy explodes for 100.
constexpr float DamagePerHitPoint = 0.5f;
constexpr int PoolSize = 10;
constexpr int BlastSoundIndex = 1;

} // namespace

void EnemyDeathExplosionPresenter::Initialize() {
    _events.OnEnemyDied().Subscribe([this](const EnemyDiedEvent& event) { OnEnemyDied(event); }).AddTo(_disposer);
}

void EnemyDeathExplosionPresenter::OnEnemyDied(const EnemyDiedEvent& event) {
    const EnemyDamagedEvent& blow = event.DamagedEvent;
    // Blast hits are sent as WeaponSecondary, a source that this test turns away.
    if (blow.Source != DamageSourceType::WeaponPrimary || blow.IsInstantKill)
        return;
    const auto explode = [&](const TemplateRef& look) {
        Spawn(look, event.Position, event.EnemyModel->MaxHp() * DamagePerHitPoint, 1, blow.WeaponId);
    };

    auto chance = static_cast<float>(_stats.Get(StatType::EnemiesExplodeOnDeathChance).Value());
    TemplateRef look = LookOf(Look::HuntingBow);
    TemplateRef certain;
    // Chances of all matching rules add to the hero's stat, so 0.1 plus a rule's 0.2 rolls at 0.3.
    // Looks don't combine: the last matching rule that names one wins.
    for (const IWeaponKillRule* rule : _weaponRules) {
        if (!rule->AppliesTo(blow.WeaponId))
            continue;
        chance += rule->ExplosionChance(blow.WeaponId);
        if (TemplateRef own = rule->ExplosionLook(blow.WeaponId))
            look = std::move(own);
        if (TemplateRef always = rule->CertainExplosion(blow.WeaponId))
            certain = std::move(always);
    }

    // Winning here ends the matter, so neither shatter nor the certain explosion is added.
    // Otherwise both of those can go off for the same death.
    if (Roll(chance))
        return explode(look);
    if (event.EnemyModel->IsFrozen() && Roll(ShatterChance()))
        explode(LookOf(Look::Shatter));
    if (certain)
        explode(certain);
}

float EnemyDeathExplosionPresenter::ShatterChance() const {
    return _modifiers.UnlockedCoreSkillValue(UniqueEffectType::FrostMageShatter).value_or(0);
}

bool EnemyDeathExplosionPresenter::Roll(float chance) {
    // A zero or negative chance never reaches the generator.
    return chance > 0 && _random.Proc(chance);
}

TemplateRef EnemyDeathExplosionPresenter::LookOf(Look look) {
    return "enemies/deaths/" + ToSnakeCase(EnumName(look));
}

void EnemyDeathExplosionPresenter::Spawn(const TemplateRef& look, Vec2 position, float damage, float sizeScale,
                                         WeaponId source) {
    // A reference to the map's slot, so the assignment below also stores the new pool for later
    // blasts of that template.
    IViewPool<EnemyDeathExplosionView>*& pool = _pools[look.Name];
    if (!pool)
        pool = &InstantiateViewPool<EnemyDeathExplosionView>(_container, look, PoolSize, false);
    pool->Spawn(position).Play(pool, damage, source, sizeScale).Forget();
    _audio.PlaySfx(SfxClipType::EnemyHit, BlastSoundIndex);
}

} // namespace brackwold
