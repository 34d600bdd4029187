#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/talent_draw.h"

namespace brackwold {

class ITalentsModel;
class ITransactionProcessor;
class ITutorialModel;
class ItemCatalog;
class TalentsPersistence;

/// One purchase: rolls of three talents, reshuffles for gems, and the pick that pays.
class TalentSelectionModel final : public ICheatTalentsModel, public TaskOwner {
public:
    /// Starts a purchase, and ends with the id of the talent that was picked.
    Task<int> ShowOptions();
    Observable<Unit> ShowTalentOptions() const { return _isChoosing.Changes().IfTrue().AsUnit(); }
    const ReactiveProperty<bool>& IsChoosing() const { return _isChoosing; }

    /// Rolls anew.
    const TalentList& GetRolledTalents();

    /// Decoys for the spin. One of them, beside the result of a reel, is of the highest rarity, as a tease.
    TalentList GetSpinTalents(int amount);
    void SelectTalent(const TalentData& talent);

    /// Ends a purchase that has had no pick. Nothing was paid for the talent.
    void Abandon() { _isChoosing.Set(false); }

    /// Pays and counts one, and says whether it could. Roll again afterwards.
    bool Reshuffle();
    int RollNumber() const { return _rollNumber; }
    int ReshufflesRemaining() const;
    int ReshuffleGemCost() const;
    bool CanAffordReshuffle() const;

    /// False when the roll shows all that is left.
    bool IsReshuffleAvailable() const;

    /// While it is, the rolls are fixed and reshuffles are free.
    bool ReshuffleTutorialActive() const;

    /// Those that are not maxed.
    TalentList FilterAvailableTalents() const;

    /// For cheats and test set-ups: one level for nothing, unless the total is at its highest.
    void QuickTalentUpgrade() override;
    void MaxOutTalents() override;

private:
    TalentDraw Draw() const;
    void RollTutorial();
    void RollByChance();

    const TalentConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    ITalentsModel& _talents = Inject();
    TalentsPersistence& _persistence = Inject();
    ITransactionProcessor& _transactions = Inject();
    ITutorialModel& _tutorial = Inject();
    IRandom& _random = Inject();
    int _rollNumber = 0;
    TalentList _roll;
    ReactiveProperty<bool> _isChoosing;
    Subject<int> _selected;
};

} // namespace brackwold
