#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"

namespace brackwold {

struct TalentData;

/// The rules of buying talents and of taking them back.
class ITalentsModel {
public:
    virtual ~ITalentsModel() = default;

    /// After a first score in chapter 1, or else from the talents' chapter on.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;

    /// The sum of all talents' levels.
    virtual const ReactiveProperty<int>& Level() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual bool IsTalentMaxed(const TalentData& talent) const = 0;

    /// Coins for the next level, and 0 after the last. A talent roll pays instead while any are held.
    virtual std::int64_t Price() const = 0;
    virtual const ReactiveProperty<int>& TalentRolls() const = 0;
    virtual const ReactiveProperty<bool>& CanBuy() const = 0;
    virtual ItemDto GetUpgradePayment() const = 0;

    /// Ask CanBuy first.
    virtual void Buy(const TalentData& talent) = 0;

    /// For nothing. A maxed talent stays as it is.
    virtual void LevelUp(const TalentData& talent) = 0;

    /// The list prices of all levels, as far as the purse has room for them.
    virtual std::int64_t RefundAmount() const = 0;
    virtual const ReactiveProperty<bool>& CanReset() const = 0;
    virtual void ResetTalents() = 0;
};

/// For the developer options: talents for nothing.
class ICheatTalentsModel {
public:
    virtual ~ICheatTalentsModel() = default;

    /// One newly rolled talent, unless the total is at its highest.
    virtual void QuickTalentUpgrade() = 0;
    /// Quick upgrades until the total is at its highest.
    virtual void MaxOutTalents() = 0;
};

} // namespace brackwold
