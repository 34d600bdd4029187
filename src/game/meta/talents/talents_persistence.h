#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"
#include "game/meta/talents/talents_savegame.h"

#include <map>

namespace brackwold {

struct TalentConfig;
struct TalentData;

/// The talents' section of the savegame as live values. Stored levels of unknown talents are kept, and not counted.
class TalentsPersistence {
public:
    TalentsPersistence();

    const ReactiveProperty<int>& LevelOf(const TalentData& talent) const;
    bool IsMaxed(const TalentData& talent) const;

    /// The sum of all levels.
    const ReactiveProperty<int>& Level() const { return _level; }
    void SetLevel(const TalentData& talent, int level);
    void Buy(const TalentData& talent) { SetLevel(talent, LevelOf(talent).Value() + 1); }
    void ResetTalents();

    int LegacyLevel() const { return _savegame.LegacyLevel; }
    void ClearLegacyLevel() { _savegame.LegacyLevel = TalentsSavegame::NoLegacyLevel; }
    ReactiveProperty<bool>& FreeReset() { return _freeReset; }
    ReactiveProperty<bool>& LegacyReset() { return _legacyReset; }
    bool ResetEnabled() const { return _savegame.ResetAvailable; }

    const ReactiveProperty<int>& TalentRolls() const { return _rolls; }
    void AddTalentRolls(int amount) { _rolls.Set(std::max(0, _rolls.Value() + amount)); }

    /// Throws when there is none.
    void UseTalentRoll();

    /// Its draws are not saved until StoreRandomState.
    IRandom& Random() { return _random; }

    /// The day on which the talents panel last popped an offer.
    ReactiveProperty<DateOnly>& LastOfferPopUpDate() { return _lastOfferPopUp; }
    /// The smallest date for an offer never bought.
    DateOnly OfferLastBought(int offerId) const;
    void SetOfferLastBought(int offerId, DateOnly day) { _savegame.OfferLastBought[offerId] = day; }
    /// A bought talent offer, by its catalogue id, once its payout is granted.
    Observable<int> TalentOfferClaimed() const { return _offerClaimed; }
    void ClaimTalentOffer(int offerId) { _offerClaimed.OnNext(offerId); }
    /// At a pick: the purchase is over.
    void StoreRandomState() {
        _savegame.Random = _random;
        _savegame.Reshuffles = 0;
    }
    /// With a reshuffle's payment: the roll that it buys is drawn from here, and a restart draws it again.
    void StoreReshuffle(int reshuffles) {
        _savegame.Random = _random;
        _savegame.Reshuffles = reshuffles;
    }
    /// Of the purchase that waits for its pick.
    int Reshuffles() const { return _savegame.Reshuffles; }
    /// Back to the last stored state, as a purchase begins.
    void RestoreRandomState() { _random = _savegame.Random; }

private:
    void CountLevels();

    const TalentConfig& _config = Inject();
    TalentsSavegame& _savegame = Inject();
    std::map<int, ReactiveProperty<int>> _levels;
    ReactiveProperty<int> _level;
    ReactivePropertyWrapper<bool> _freeReset{_savegame.FreeReset};
    ReactivePropertyWrapper<bool> _legacyReset{_savegame.LegacyReset};
    ReactivePropertyWrapper<int> _rolls{_savegame.TalentRolls};
    ReactivePropertyWrapper<DateOnly> _lastOfferPopUp{_savegame.LastOfferPopUp};
    Subject<int> _offerClaimed;
    brackwold::Random _random = _savegame.Random;
};

} // namespace brackwold
