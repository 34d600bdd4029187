/*
 * Decides how a hit reads: a ladder of checks turns the event into a colour, a whole number and a
 * suffix, and the first check that fits wins. So a critical fire hit looks critical and not like a
 * burn.
 */
#include "game/run/hud/floating_text/damage_number.h"

#include "base/math/scalar.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

#include <cmath>

namespace brackwold {

namespace {

constexpr Color Venom = Color::FromRgb(0x00ff00);
constexpr Color Plain = Color::FromRgb(0xffffff);
constexpr float GreatCriticalMultiplier = 2;
/// What a hit that kills at once shows, with a "+".
constexpr int InstantKillShown = 9999;

} // namespace

std::string DamageNumber::Text() const {
    return Fixed.empty() ? Formatter::Damage(Damage) + Suffix : Fixed;
}

std::optional<DamageNumber> DescribeDamage(const EnemyDamagedEvent& hit, bool isPerformanceMode) {
    if (hit.Damage <= 0)
        return std::nullopt;
    // Damage stays 0 here, and the fixed text keeps other hits from being added.
    if (hit.IsInstantKill)
        return DamageNumber{.TextColor = Colors::RedText, .Fixed = Formatter::Amount(InstantKillShown) + "+"};

    // Whole, so that hits added together say what they would have said one by one.
    const float whole = std::trunc(hit.Damage);
    if (hit.IsCriticalHit()) {
        // A multiplier of exactly 2 is still an ordinary critical hit.
        const bool isGreat = hit.CriticalHitMultiplier > GreatCriticalMultiplier;
        return DamageNumber{whole, isGreat ? Colors::RedText : Colors::CriticalHitDamage, "!"};
    }
    if (hit.Source == DamageSourceType::CurseSpread)
        return DamageNumber{whole, Venom};

    switch (hit.DamageType) {
    case DamageType::Fire: return DamageNumber{whole, Colors::BurnDamage};
    case DamageType::Bleeding: return DamageNumber{whole, Colors::BleedingDamage};
    case DamageType::Poison: return DamageNumber{whole, Venom};
    case DamageType::Default: break;
    }
    // What is left is plain or reflected damage; critical hits and the coloured kinds above show
    // in performance mode too.
    if (isPerformanceMode)
        return std::nullopt;
    return DamageNumber{std::nearbyint(hit.Damage),
                        hit.Source == DamageSourceType::PlayerReflect ? Colors::ReflectDamage : Plain};
}

} // namespace brackwold
