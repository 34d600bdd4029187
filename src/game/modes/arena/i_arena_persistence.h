#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/arena/arena_state_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

enum class WeaponId;
struct ArenaBankPurchaseSavegame;

/// What the arena keeps across restarts: the arena the progress belongs to, the stages cleared, the piggy bank's
/// tokens and the offers bought. The state and the last tokens won are held in memory only.
class IArenaPersistence {
public:
    virtual ~IArenaPersistence() = default;

    /// A fresh progress: no stage, no tokens, no purchases. The caller sets the new id next. The bank of the arena that
    /// ends is kept with each open bank purchase made in it.
    virtual void ClearProgress() = 0;
    virtual ReactiveProperty<std::string>& ArenaId() = 0;
    /// The feature model writes it; everyone else reads it.
    virtual ReactiveProperty<ArenaStateType>& ArenaState() = 0;
    virtual const ReactiveProperty<int>& Progress() const = 0;
    virtual ReactiveProperty<std::int64_t>& CollectedCurrentWeaponTokens() = 0;
    virtual WeaponId LastFeaturedWeapon() const = 0;
    virtual void SetLastFeaturedWeapon(WeaponId weapon) = 0;
    /// Ignored for another arena. Throws std::logic_error "Stage can only be increased" for a stage not above the
    /// progress.
    virtual void UpdateProgress(const std::string& arenaId, int stage) = 0;
    /// How often the arena's offer of that definition id was bought during this arena.
    virtual const ReactiveProperty<int>& GetPurchasedAmount(int iapId) = 0;
    virtual void AddPurchasedIap(int iapId) = 0;
    /// The tokens of the last stage reward since launch: -1 for none, 0 once the tower has shown them.
    virtual std::int64_t LastReceivedWeaponTokens() const = 0;
    virtual int PiggyBankLastShownStage() const = 0;
    virtual void SetPiggyBankLastShownStage(int stage) = 0;
    virtual void ClearLastReceivedWeaponTokens() = 0;
    /// The piggy banks bought and not yet delivered.
    virtual std::vector<ArenaBankPurchaseSavegame>& OpenBankPurchases() = 0;
    virtual void SetLastReceivedWeaponTokens(std::int64_t amount) = 0;
};

} // namespace brackwold
