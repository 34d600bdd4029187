/*
 * Keeps the stored talent levels and their live copies in step. Level changes go through SetLevel,
 * which writes the savegame, then the live level, then the total.
 */
#include "game/meta/talents/talents_persistence.h"

#include "game/meta/talents/talent_config.h"

namespace brackwold {

DateOnly TalentsPersistence::OfferLastBought(int offerId) const {
    return _savegame.OfferLastBought.GetValueOrDefault(offerId, DateOnly::MinValue());
}

TalentsSavegame TalentsSavegame::Create() {
    IRandom& random = Inject();
    TalentsSavegame savegame;
    // Gives a new savegame its own seed; otherwise each would start from the same default state
    // and see the same rolls.
    savegame.Random = brackwold::Random(random.NextSeed());
    return savegame;
}

TalentsPersistence::TalentsPersistence() {
    for (const TalentData& talent : _config.Talents)
        _levels.emplace(talent.Id, _savegame.Talents[talent.Id]);
    CountLevels();
}

const ReactiveProperty<int>& TalentsPersistence::LevelOf(const TalentData& talent) const {
    return _levels.at(talent.Id);
}

bool TalentsPersistence::IsMaxed(const TalentData& talent) const {
    return LevelOf(talent).Value() >= talent.MaxLevel;
}

void TalentsPersistence::SetLevel(const TalentData& talent, int level) {
    _savegame.Talents[talent.Id] = level;
    _levels.at(talent.Id).Set(level);
    CountLevels();
}

void TalentsPersistence::ResetTalents() {
    // The total falls talent by talent: with levels 2 and 3 it passes through 3 on its way from 5
    // to 0.
    for (const TalentData& talent : _config.Talents)
        SetLevel(talent, 0);
}

void TalentsPersistence::UseTalentRoll() {
    // AddTalentRolls stops at zero, so without this check a missing roll would pass unnoticed.
    if (_rolls.Value() <= 0)
        throw std::out_of_range("No more Talent rolls are available");
    AddTalentRolls(-1);
}

void TalentsPersistence::CountLevels() {
    int total = 0;
    for (const auto& [id, level] : _levels)
        total += level.Value();
    _level.Set(total);
}

} // namespace brackwold
