#pragma once

#include "game/powerups/status_effect_type.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace brackwold {

/// One status effect at the moment of a shot. Times are seconds, and chances run from 0 to 1.
struct StatusEffectDto {
    StatusEffectType Type = StatusEffectType::None;
    /// For each tick.
    float Damage = 0;
    float Duration = 0;
    /// Between ticks.
    float Cooldown = 0;
    /// For Slow, the fraction of speed that is taken away.
    float Multiplier = 0;
    float EffectChance = 0;

    static StatusEffectDto Freeze(float duration, float effectChance);
    static StatusEffectDto Slow(float duration, float slowFactor);
    static StatusEffectDto Poison(float damage, float duration, float cooldown);
    static StatusEffectDto Burn(float damage, float duration, float cooldown, float effectChance);
    static StatusEffectDto Bleed(float damage, float duration, float cooldown);
    static StatusEffectDto Curse(float duration, float multiplier, float effectChance);
    static StatusEffectDto Stun(float duration, float effectChance);
};

/// The effects that ride on a hit, at most one of each type. It allocates nothing.
class StatusEffectDtoList {
public:
    StatusEffectDtoList() = default;
    StatusEffectDtoList(const StatusEffectDto& effect) { Add(effect); }
    /// Of two effects of one type the later one wins.
    StatusEffectDtoList(std::initializer_list<StatusEffectDto> effects);
    static StatusEffectDtoList Empty() { return {}; }

    /// Throws for the type None, as does everything else that takes a type.
    const std::optional<StatusEffectDto>& operator[](StatusEffectType type) const;
    std::optional<StatusEffectDto>& operator[](StatusEffectType type);

    /// Replaces an effect of the same type.
    void Add(const StatusEffectDto& effect) { (*this)[effect.Type] = effect; }
    void Remove(StatusEffectType type) { (*this)[type].reset(); }
    [[nodiscard]] StatusEffectDtoList CopyAndAdd(const StatusEffectDto& effect) const;
    [[nodiscard]] StatusEffectDtoList CopyAndRemove(StatusEffectType type) const;

    bool HasEffectType(StatusEffectType type) const { return (*this)[type].has_value(); }
    int Count() const;

private:
    std::array<std::optional<StatusEffectDto>, static_cast<int>(StatusEffectType::ClockworkBomb)> _slots;
};

/// True for the effects that deal damage over time.
constexpr bool HasDamage(StatusEffectType type) {
    return type == StatusEffectType::Poison || type == StatusEffectType::Burn || type == StatusEffectType::Bleed;
}

} // namespace brackwold
