/*
 * Changes the saved state of the battle pass: starting a season, switching premium and recording
 * points and claims.
 */
#include "game/shop/battle_pass/battle_pass_persistence.h"

#include "game/app/logging/i_logger.h"

namespace brackwold {

void BattlePassPersistence::Reset(brackwold::BattlePassId id, DateTimeOffset now) {
    // Read before the flag is cleared below, because only a player who had premium in the ended
    // season is offered it again.
    const bool wasPremium = _isPremiumActive.Value();
    _savegame.BattlePassId = id;
    _savegame.InProgressPassStarted = now;
    _savegame.AccumulatedBattlePoints = 0;
    _savegame.FreeTierRewards = _savegame.PremiumTierRewards = _savegame.CompletedRewards = {};
    _isPremiumActive.Set(false);
    _shouldShowBuyAgainPopup.Set(wasPremium);
    _heroShardRewardItemId.Set(BattlePassSavegame::NoShards);
}

void BattlePassPersistence::EnableBattlePassPremium(bool enable) {
    if (enable && _isPremiumActive.Value())
        _logger.Error("Battle pass is already active");
    _isPremiumActive.Set(enable);
    if (enable)
        _wasBought.SetAndForceNotify(true);
}

void BattlePassPersistence::AddBattlePoints(int delta) {
    if (delta < 0)
        throw std::invalid_argument("Battle points cannot be negative");
    _savegame.AccumulatedBattlePoints += delta;
}

BattlePassSavegame::Claims& BattlePassPersistence::ClaimsOf(BattlePassTrack track) const {
    if (track == BattlePassTrack::Recurring)
        return _savegame.CompletedRewards;
    return track == BattlePassTrack::Free ? _savegame.FreeTierRewards : _savegame.PremiumTierRewards;
}

} // namespace brackwold
