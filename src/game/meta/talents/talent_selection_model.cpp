/*
 * Runs one talent purchase from the first roll to the pick. ShowOptions sets the roll number and
 * waits, GetRolledTalents fills the roll, and GetSpinTalents and IsReshuffleAvailable then read
 * that same roll, so they belong after it. Reshuffle moves the roll number on, which changes the
 * gem price, the tutorial's list and whether a rigged talent may appear. SelectTalent closes the
 * purchase and wakes the waiting task.
 */
#include "game/meta/talents/talent_selection_model.h"

#include "base/collections/sequences.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"

#include <algorithm>
#include <array>

namespace brackwold {

namespace {

/// Places among the decoys of three reels of ten, whose results are their ninth tiles.
constexpr std::array TeasesBefore{7, 17, 27};
// The second reel covers places 10 to 19 with its result at 18, so 17 lies just before the result
// and 19 just after it.
constexpr std::array TeasesAfter{9, 19, 29};

} // namespace

Task<int> TalentSelectionModel::ShowOptions() {
    // A purchase that a restart broke off goes on with the roll that its last reshuffle paid for.
    _rollNumber = std::clamp(_persistence.Reshuffles(), 0, _config.MaxTalentReshuffles);
    // A reshuffled roll must come from the state stored with its payment. A first roll goes on
    // from wherever the generator stands.
    if (_rollNumber > 0)
        _persistence.RestoreRandomState();
    _isChoosing.Set(true);
    // The id comes from SelectTalent. Abandon lowers the flag without sending one.
    co_return co_await FirstValue<int>(_selected);
}

TalentList TalentSelectionModel::FilterAvailableTalents() const {
    TalentList available;
    for (const TalentData& talent : _config.Talents) {
        if (!_persistence.IsMaxed(talent))
            available.push_back(&talent);
    }
    return available;
}

TalentDraw TalentSelectionModel::Draw() const {
    return {_config, _persistence.Random(), FilterAvailableTalents(), _rollNumber};
}

const TalentList& TalentSelectionModel::GetRolledTalents() {
    // The caller gets a reference to this member, so the list it holds changes with the next roll.
    _roll.clear();
    if (ReshuffleTutorialActive())
        RollTutorial();
    else
        RollByChance();
    return _roll;
}

void TalentSelectionModel::RollTutorial() {
    for (const int id : _config.TutorialTalentsList.at(_rollNumber))
        _roll.push_back(&_config.GetTalent(id));
    // With two fixed lists this completes the step at roll number 1, as the last list is shown.
    if (_rollNumber + 1 == std::ssize(_config.TutorialTalentsList))
        _tutorial[TutorialStepId::UpgradeTalentAndReRoll].Complete();
}

void TalentSelectionModel::RollByChance() {
    // Looks up the total that this purchase would reach: at a total of 4, the entry for level 5.
    // It counts for the first roll only, and a maxed talent is passed over.
    const auto rigged = std::ranges::find(_config.TalentRiggedSelection, _talents.Level().Value() + 1,
                                          &TalentSelectionDataWithLevel::Level);
    if (_rollNumber == 0 && rigged != _config.TalentRiggedSelection.end()) {
        if (const TalentData& talent = _config.GetTalent(rigged->TalentId); !_persistence.IsMaxed(talent))
            _roll.push_back(&talent);
    }
    const TalentDraw draw = Draw();
    // A rigged talent already holds the first place, so chance fills one place fewer.
    while (std::ssize(_roll) < TalentSelectionOptions)
        _roll.push_back(&draw.Any(_roll));
}

TalentList TalentSelectionModel::GetSpinTalents(int amount) {
    const int tease = _random.Pick(_config.FakeIsAfter ? TeasesAfter : TeasesBefore);
    const TalentDraw draw = Draw();
    TalentList decoys;
    // The tease shows up only if its place is below the amount: with 20 decoys, place 27 is not
    // reached.
    for (int place = 0; place < amount; ++place)
        decoys.push_back(place == tease ? &draw.OfRarity(RaritiesOf(draw.Available).back(), _roll) : &draw.Any(_roll));
    return decoys;
}

void TalentSelectionModel::SelectTalent(const TalentData& talent) {
    _isChoosing.Set(false);
    // Must precede Buy, whose transaction saves the game. The new level, the generator state and
    // the cleared reshuffle count are then saved together; otherwise a restart would resume a
    // finished purchase.
    _persistence.StoreRandomState();
    _talents.Buy(talent);
    // Sent last, so that whoever awaits ShowOptions finds the talent already bought.
    _selected.OnNext(talent.Id);
}

bool TalentSelectionModel::Reshuffle() {
    if (!CanAffordReshuffle()) {
        LogError("Cannot afford reshuffle");
        return false;
    }
    // Tutorial reshuffles are not stored, so after a restart they do not count.
    if (ReshuffleTutorialActive()) {
        ++_rollNumber;
        return true;
    }
    // The gems and the roll that they buy reach the disk together.
    _transactions.Process(TransactionData::Pay(_catalog.Currency(CurrencyType::Gems, ReshuffleGemCost()),
                                               TransactionSource::ReshuffleTalentsForGems)
                              .With([this] { _persistence.StoreReshuffle(++_rollNumber); }));
    return true;
}

int TalentSelectionModel::ReshufflesRemaining() const {
    return _config.MaxTalentReshuffles - _rollNumber;
}

int TalentSelectionModel::ReshuffleGemCost() const {
    // The price grows with each reshuffle: a base cost of 20 gives 20, then 40, then 60.
    return _config.TalentReshuffleGemCost * (1 + _rollNumber);
}

bool TalentSelectionModel::CanAffordReshuffle() const {
    return ReshuffleTutorialActive() || _transactions.CanProcessPayment(CurrencyType::Gems, ReshuffleGemCost());
}

bool TalentSelectionModel::IsReshuffleAvailable() const {
    // One unmaxed talent outside the current roll is enough. If three are left and the roll shows
    // all three, the answer is false.
    return std::ranges::any_of(FilterAvailableTalents(),
                               [this](const TalentData* talent) { return !Contains(_roll, talent); });
}

bool TalentSelectionModel::ReshuffleTutorialActive() const {
    return _tutorial[TutorialStepId::UpgradeTalentAndReRoll].Active().Value();
}

void TalentSelectionModel::QuickTalentUpgrade() {
    if (!_talents.IsMaxLevel())
        _talents.LevelUp(Draw().BestOfRoll());
}

void TalentSelectionModel::MaxOutTalents() {
    // Each upgrade adds a level to the total, so this many always suffice.
    for (int left = _config.MaxTalentLevel; left > 0 && !_talents.IsMaxLevel(); --left)
        QuickTalentUpgrade();
}

} // namespace brackwold
