/*
 * Defines the saved record of the battle pass and the persistence that works on it. Plain fields
 * are read and written directly in the injected savegame, while the values that others observe are
 * reached through reactive wrappers around its fields. Claims are kept per track, and ClaimsOf
 * picks the dictionary for both reading and marking a tier.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {

class ILogger;

struct BattlePassSavegame {
    static constexpr const char* SectionKey = "BattlePass";
    // Marks that no hero shards have been granted yet this season; Reset puts it back.
    static constexpr int NoShards = -1;
    /// Whether each tier has been collected.
    using Claims = OrderedDictionary<int, bool>;

    // The type is qualified because the member has the same name and would otherwise hide it.
    brackwold::BattlePassId BattlePassId;
    Claims FreeTierRewards;
    Claims PremiumTierRewards;
    Claims CompletedRewards;
    DateTimeOffset InProgressPassStarted;
    bool IsActivated = false;
    int AccumulatedBattlePoints = 0;
    bool ShouldShowBuyAgainPopup = false;
    int HeroShardRewardItemId = NoShards;

    RECORD(BattlePassSavegame, BattlePassId, FreeTierRewards, PremiumTierRewards, CompletedRewards,
           InProgressPassStarted, IsActivated, AccumulatedBattlePoints, ShouldShowBuyAgainPopup, HeroShardRewardItemId);
};

class BattlePassPersistence final : public IBattlePassPersistence {
public:
    brackwold::BattlePassId BattlePassId() const override { return _savegame.BattlePassId; }
    DateTimeOffset InProgressPassStartedDate() const override { return _savegame.InProgressPassStarted; }
    void Reset(brackwold::BattlePassId id, DateTimeOffset now) override;
    const ReactiveProperty<bool>& IsPremiumActive() const override { return _isPremiumActive; }
    void EnableBattlePassPremium(bool enable) override;
    // Reports purchases only. A savegame loaded with premium already active sets IsPremiumActive
    // but does not fire this.
    Observable<Unit> OnBattlePassPremiumBought() const override { return _wasBought.IfTrue().AsUnit(); }
    ReactiveProperty<bool>& ShouldShowBuyAgainPopup() override { return _shouldShowBuyAgainPopup; }
    ReactiveProperty<int>& HeroShardRewardItemId() override { return _heroShardRewardItemId; }
    void AddBattlePoints(int delta) override;
    bool IsTierCollected(BattlePassTrack track, int tier) const override {
        // A tier with no entry counts as not collected, so the dictionaries can start each season
        // empty.
        return ClaimsOf(track).GetValueOrDefault(tier);
    }
    void SetTierCollected(BattlePassTrack track, int tier) override { ClaimsOf(track)[tier] = true; }

private:
    // Returns a reference into the savegame that can be changed even from a const method, which
    // lets SetTierCollected write through it.
    BattlePassSavegame::Claims& ClaimsOf(BattlePassTrack track) const;

    BattlePassSavegame& _savegame = Inject();
    ILogger& _logger = Inject();
    // The wrappers are built from fields of _savegame. Members are initialised in the order of
    // their declaration, so they must stay below it.
    ReactivePropertyWrapper<bool> _isPremiumActive{_savegame.IsActivated};
    ReactivePropertyWrapper<bool> _shouldShowBuyAgainPopup{_savegame.ShouldShowBuyAgainPopup};
    ReactivePropertyWrapper<int> _heroShardRewardItemId{_savegame.HeroShardRewardItemId};
    // Not part of the savegame, so it starts as false in each session.
    ReactiveProperty<bool> _wasBought;
};

} // namespace brackwold
