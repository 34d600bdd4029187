/*
 * Holds the streak's rules in one object behind two interfaces, the game's and the cheats'. The
 * counts and dates live in the injected persistence; the properties kept here are derived from
 * them, from the player's chapter and from the server time. The constructor links the derived
 * values and Initialize starts listening to the server, so the current day moves on only after
 * both have run.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/time/date_only.h"
#include "game/shop/login_streak/i_login_streak_model.h"

#include <cstdint>

namespace brackwold {

class IClock;
class ICurrenciesPersistence;
class ILoginStreakPersistence;
class IProgressPersistence;
class ISavegameService;
class IServerTimeProvider;
class ITransactionProcessor;
class ItemCatalog;
struct FeatureUnlockConfig;
struct LoginStreakConfig;
struct TransactionItems;

/// The rules of the login streak. "Today" is always the last server time on the device's local calendar, so the
/// streak moves on only when the server answers, never by the device's clock alone.
class LoginStreakModel final : public ILoginStreakModel, public ICheatLoginStreakModel, public IInitializable {
public:
    static constexpr double KOnePercent = 0.01;

    // Throws std::invalid_argument when the config has no price for a day.
    LoginStreakModel();
    void Initialize() override;

    const ReactiveProperty<bool>& CanClaim() const override { return _canClaim; }
    const ReactiveProperty<int>& LastClaimedDayNumber() const override;
    const ReactiveProperty<bool>& IsActive() const override;
    const ReactiveProperty<double>& CurrentCoinBonus() const override { return _currentCoinBonus; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<int>& PriceToPurchaseDay() const override { return _priceToPurchaseDay; }
    const ReactiveProperty<int>& CurrentStreakDays() const override { return _currentStreakDays; }
    const ReactiveProperty<int>& CurrentDay() const override { return _daysSinceStreakStarted; }
    bool CanResetForFree() const override;
    ItemList Claim() override;
    void RestartStreak() override;
    void RestoreStreak() override;
    bool GetHasEnoughGemsToRestoreStreak() const override;
    int GetRestorePriceInGems() const override;
    ItemList BuyDay() override;
    bool GetHasEnoughGemsToPurchaseDay() const override;
    LoginStreakItemState GetLoginStreakItemState(int day) const override;

    void CheatDays(int days) override;
    void Miss() override;

private:
    void OnUpdate(DateTimeOffset serverTime);
    void UpdateLoginStreakState(DateTimeOffset serverTime);
    void UpdatePurchaseDaysState(DateTimeOffset serverTime);
    // Call it once the day count has been raised: it judges the count as it stands, and returns an
    // empty list when no cycle reward is due.
    ItemList ClaimDayPayout();
    // Can be zero or negative; a day can be bought only at 1 or more.
    int AmountOfDaysAvailableToPurchase() const;
    TransactionItems GetRestorePayment() const;
    ItemDto Gems(std::int64_t amount) const;
    /// The price of the next day for sale.
    ItemDto GemsBuyDayDTO() const;
    // Day numbers are differences between these dates, so a new day begins at local midnight, not
    // 24 hours after a claim.
    DateOnly LocalDate(DateTimeOffset serverTime) const;
    DateOnly NowDateOnly() const;

    IDisposer& _disposer = Inject();
    // Must stay declared above _daysSinceStreakStarted, whose initializer reads it: members are
    // built in order of declaration.
    ILoginStreakPersistence& _persistence = Inject();
    const LoginStreakConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IClock& _clock = Inject();
    ISavegameService& _savegames = Inject();
    // Today's number in the streak. It is not stored but worked out again from the start date at
    // each update.
    ReactiveProperty<int> _daysSinceStreakStarted;
    ReactiveProperty<int> _currentStreakDays;
    ReactiveProperty<bool> _canClaim;
    ReactiveProperty<double> _currentCoinBonus;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<int> _priceToPurchaseDay;
};

} // namespace brackwold
