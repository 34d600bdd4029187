/*
 * Builds single status effects and keeps them in a fixed array with one optional slot per type.
 * Reads, writes, additions and removals by type all go through SlotOf, which rejects a type
 * without a slot. The copying methods change a copy and leave the original list as it was.
 */
#include "game/powerups/status_effect_dto.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {
namespace {

std::size_t SlotOf(StatusEffectType type, const char* access) {
    // None has no slot, so Freeze maps to 0 and ClockworkBomb to the last one. The array is sized
    // by ClockworkBomb too: a type appended after it would throw here until both places are
    // changed.
    if (type < StatusEffectType::Freeze || type > StatusEffectType::ClockworkBomb)
        throw std::out_of_range(
            fmt::format("Attempt to {} effect via [] operator with invalid StatusEffectType", access));
    return static_cast<std::size_t>(type) - 1;
}

} // namespace

StatusEffectDto StatusEffectDto::Freeze(float duration, float effectChance) {
    return {.Type = StatusEffectType::Freeze, .Duration = duration, .EffectChance = effectChance};
}

StatusEffectDto StatusEffectDto::Slow(float duration, float slowFactor) {
    // The chance has to be given, since its default is 0.
    return {.Type = StatusEffectType::Slow, .Duration = duration, .Multiplier = slowFactor, .EffectChance = 1};
}

StatusEffectDto StatusEffectDto::Poison(float damage, float duration, float cooldown) {
    // Positional order is type, damage, duration, cooldown, multiplier, chance; all but the first
    // are floats, so a swap would still compile.
    return {StatusEffectType::Poison, damage, duration, cooldown, 0, 1};
}

StatusEffectDto StatusEffectDto::Burn(float damage, float duration, float cooldown, float effectChance) {
    return {StatusEffectType::Burn, damage, duration, cooldown, 0, effectChance};
}

StatusEffectDto StatusEffectDto::Bleed(float damage, float duration, float cooldown) {
    return {StatusEffectType::Bleed, damage, duration, cooldown, 0, 1};
}

StatusEffectDto StatusEffectDto::Curse(float duration, float multiplier, float effectChance) {
    return {StatusEffectType::Curse, 0, duration, 0, multiplier, effectChance};
}

StatusEffectDto StatusEffectDto::Stun(float duration, float effectChance) {
    return {.Type = StatusEffectType::Stun, .Duration = duration, .EffectChance = effectChance};
}

StatusEffectDtoList::StatusEffectDtoList(std::initializer_list<StatusEffectDto> effects) {
    for (const StatusEffectDto& effect : effects)
        Add(effect);
}

const std::optional<StatusEffectDto>& StatusEffectDtoList::operator[](StatusEffectType type) const {
    return _slots[SlotOf(type, "get")];
}

std::optional<StatusEffectDto>& StatusEffectDtoList::operator[](StatusEffectType type) {
    // Add and Remove come through this overload, so their errors say "set", while HasEffectType
    // reports "get".
    return _slots[SlotOf(type, "set")];
}

StatusEffectDtoList StatusEffectDtoList::CopyAndAdd(const StatusEffectDto& effect) const {
    StatusEffectDtoList copy = *this;
    copy.Add(effect);
    return copy;
}

StatusEffectDtoList StatusEffectDtoList::CopyAndRemove(StatusEffectType type) const {
    StatusEffectDtoList copy = *this;
    // Removing a type that is absent just yields an equal copy.
    copy.Remove(type);
    return copy;
}

int StatusEffectDtoList::Count() const {
    // Counted afresh on each call, as callers can fill or clear slots directly through operator[].
    return static_cast<int>(std::ranges::count_if(_slots, [](const auto& slot) { return slot.has_value(); }));
}

} // namespace brackwold
