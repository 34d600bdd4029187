/*
 * Adds unlocking, a description and stat modifiers to the shared level logic of its base. The
 * constructor builds the modifiers once, and they follow the level from then on.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/models/power_up_model.h"
#include "game/powerups/tome_data.h"

namespace brackwold {

class ICollectionPersistence;
class ILevelModel;

/// A tome starts unpicked, or where the run that is resumed left it.
class TomeModel final : public PowerUpModel<ITomeModel> {
public:
    TomeModel(const TomeData& data, int level);

    brackwold::TomeId TomeId() const override { return _data.TomeId; }
    const OrderedDictionary<StatType, StatModifierPtr>& StatModifiers() const override { return _statModifiers; }
    bool IsUnlocked() const override;
    std::string GetLocalizedDescription() const override;

private:
    ICollectionPersistence& _collection = Inject();
    ILevelModel& _levelModel = Inject();
    // The same object that the base holds as PowerUpData, kept here with its full type. It must
    // outlive the model.
    const TomeData& _data;
    OrderedDictionary<StatType, StatModifierPtr> _statModifiers;
};

} // namespace brackwold
