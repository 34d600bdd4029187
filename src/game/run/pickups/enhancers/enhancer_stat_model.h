#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/app/stats/stat.h"
#include "game/powerups/stat_type.h"

#include <map>

namespace brackwold {

class IStatModifierPool;

/// How strong and how long a crystal's or a potion's effect is: its tuning, raised by the player's bonuses as they are
/// at the moment of asking.
class EnhancerStatModel {
public:
    explicit EnhancerStatModel(const OrderedDictionary<StatType, float>& baseValues);

    /// Throws for a stat that the tuning does not list.
    float GetCurrentEffectValue(StatType type) const { return static_cast<float>(_stats.at(type).Value()); }
    /// In seconds.
    float Duration() const { return GetCurrentEffectValue(StatType::WeaponDuration); }

private:
    IDisposer& _disposer = Inject();
    IStatModifierPool& _statModifierPool = Inject();

    std::map<StatType, Stat> _stats;
};

} // namespace brackwold
