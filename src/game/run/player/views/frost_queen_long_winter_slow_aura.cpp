/*
 * Chills the living enemies inside at a fixed interval, with a slow that grows until it turns into
 * a freeze.
 */
#include "game/run/player/views/frost_queen_long_winter_slow_aura.h"

#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

void FrostQueenLongWinterSlowAura::LateUpdate() {
    _enemies.Advance(DeltaTime(), _settings.UltimateFrequencyUpdate, [this](Contact& contact) {
        if (IsAlive(contact) && !contact.IsDone)
            Chill(contact);
        return true;
    });
}

void FrostQueenLongWinterSlowAura::Chill(Contact& contact) const {
    // With the default delay of 3 seconds, an enemy 1.5 seconds inside gets 0.5; from 3 seconds on
    // it gets 1 and is frozen.
    const float factor = Clamp01(contact.SecondsInside / _settings.LongWinterFullFreezeDelay);
    contact.IsDone = factor >= 1;
    EnemyHitDto hit;
    hit.Source = DamageSourceType::FrostQueenUltimate;
    // The slow lasts two intervals, so it does not lapse before the next one comes.
    hit.StatusEffectDtos = contact.IsDone ? StatusEffectDto::Freeze(_settings.LongWinterFreezeDuration, 1)
                                          : StatusEffectDto::Slow(2 * _settings.UltimateFrequencyUpdate, factor);
    contact.Other->ApplyDamage(hit);
}

} // namespace brackwold
