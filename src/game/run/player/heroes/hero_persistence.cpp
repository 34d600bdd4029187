/*
 * Creates a skill's level property when it is first asked for and keeps it, so later callers share
 * one property whose changes are written to the record.
 */
#include "game/run/player/heroes/hero_persistence.h"

namespace brackwold {

ReactiveProperty<int>& HeroPersistence::GetSkillLevel(int unlockLevel) {
    if (ReactiveProperty<int>* known = _skillLevels.Find(unlockLevel))
        return *known;
    const auto store = [this, unlockLevel](const int& level) { _savegame.SkillLevels.SetValue(unlockLevel, level); };
    const int level = _savegame.SkillLevels.GetValueOrDefault(unlockLevel, 1);
    return _skillLevels.Add(unlockLevel, ReactivePropertyWrapper<int>(level, store));
}

void HeroPersistence::ResetHero() {
    _level.Set(1);
    // A skill missing from the record already reads as 1, so the stored keys are enough.
    for (const int unlockLevel : _savegame.SkillLevels.Keys())
        GetSkillLevel(unlockLevel).Set(1);
}

} // namespace brackwold
