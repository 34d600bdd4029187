/*
 * Counts the days of the streak, decides whether today can be claimed, and takes payment for
 * bought days and restores. Each server time received runs OnUpdate, which works out today's
 * number from the stored start date and breaks the streak when a day was missed. The persistence
 * holds the counts; the constructor ties the derived values to them, so a method changes the
 * record and the rest follows. Claim and BuyDay both end in ClaimDayPayout, which reads the
 * combined count just after it was raised and so needs it up to date at once.
 */
#include "game/shop/login_streak/login_streak_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/i_savegame_service.h"
#include "game/shop/login_streak/i_login_streak_persistence.h"
#include "game/shop/login_streak/login_streak_config.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

// Starting today's number at the claimed count keeps a running streak closed until a server time
// arrives: with 4 claimed, 4 < 4 is false.
LoginStreakModel::LoginStreakModel() : _daysSinceStreakStarted(_persistence.LastClaimedDayNumber().Value()) {
    // The price lookup below falls back on prices.back(), which is undefined for an empty list.
    if (_config.GemPricesToBuyStreak.empty())
        throw std::invalid_argument("The login streak needs at least one price for a day");
    _currentStreakDays
        .Follow(CombineLatest([](int claimed, int bought) { return claimed + bought; },
                              _persistence.LastClaimedDayNumber(), _persistence.DaysPurchasedTotal()))
        .AddTo(_disposer);
    // With 4 claimed, claiming opens when today is day 5. With none claimed the day does not
    // matter, as the first claim is what sets the start date.
    _canClaim
        .Follow(CombineLatest(
            [](bool active, int claimed, int today) { return active && (claimed == 0 || claimed < today); },
            _persistence.IsActive(), _persistence.LastClaimedDayNumber(), _daysSinceStreakStarted))
        .AddTo(_disposer);
    // Bought days count as much as claimed ones: with a limit of 50, 12 days give 0.12 and 70 give
    // 0.5.
    _currentCoinBonus
        .Follow(
            CombineLatest([this](int streak) { return std::min(streak, _config.MaxCoinBonusStreakDays) * KOnePercent; },
                          _currentStreakDays))
        .AddTo(_disposer);
    _isUnlocked
        .Follow(CombineLatest([this](int chapter) { return chapter >= _unlocks.LoginStreakUnlockChapter; },
                              _progress.Normal().CurrentChapter()))
        .AddTo(_disposer);
    // With prices of 10, 20 and 30, the first day bought today costs 10 and the second 20. After
    // the third the price stays at 30, though BuyDay then refuses.
    _priceToPurchaseDay
        .Follow(CombineLatest(
            [this](int boughtToday) {
                const std::vector<int>& prices = _config.GemPricesToBuyStreak;
                return boughtToday < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(boughtToday)]
                                                                     : prices.back();
            },
            _persistence.DaysPurchasedToday()))
        .AddTo(_disposer);
}

void LoginStreakModel::Initialize() {
    _serverTime.LastReceivedTime().Subscribe([this](DateTimeOffset now) { OnUpdate(now); }).AddTo(_disposer);
}

const ReactiveProperty<int>& LoginStreakModel::LastClaimedDayNumber() const {
    return _persistence.LastClaimedDayNumber();
}

const ReactiveProperty<bool>& LoginStreakModel::IsActive() const {
    return _persistence.IsActive();
}

bool LoginStreakModel::CanResetForFree() const {
    return _currencies.GetCurrency(CurrencyType::LoginStreakRestore).Value() > 0;
}

void LoginStreakModel::OnUpdate(DateTimeOffset serverTime) {
    UpdateLoginStreakState(serverTime);
    UpdatePurchaseDaysState(serverTime);
}

void LoginStreakModel::UpdateLoginStreakState(DateTimeOffset serverTime) {
    const int claimed = _persistence.LastClaimedDayNumber().Value();
    // A streak with nothing claimed cannot break.
    if (claimed == 0) {
        _daysSinceStreakStarted.Set(1);
        return;
    }
    // The start date itself is day 1. For a streak begun on Monday with 3 days claimed, Thursday
    // is day 4 and can be claimed; on Friday, day 5, the gap is 2 and the streak breaks.
    int day = LocalDate(serverTime).DayNumber() - _persistence.LoginStreakStartDate().DayNumber() + 1;
    if (day - claimed > 1)
        _persistence.IsActive().Set(false);
    else if (day < claimed)
        day = claimed; // the server's clock went back: nothing breaks, nothing opens
    // Set after IsActive: a later day number on a streak still marked active would make it
    // claimable for a moment.
    _daysSinceStreakStarted.Set(std::max(day, 1));
}

void LoginStreakModel::UpdatePurchaseDaysState(DateTimeOffset serverTime) {
    const DateOnly today = LocalDate(serverTime);
    // Only a later date clears the day's purchases, so a clock that goes back does not start the
    // prices over.
    if (today > _persistence.LoginStreakLastPurchasedDate()) {
        _persistence.DaysPurchasedToday().Set(0);
        _persistence.SetLoginStreakLastPurchasedDate(today);
    }
}

ItemList LoginStreakModel::Claim() {
    if (!_canClaim.Value())
        throw std::logic_error("Cannot claim login streak");
    ReactiveProperty<int>& claimed = _persistence.LastClaimedDayNumber();
    // The first claim makes today day 1, so the second day opens tomorrow.
    if (claimed.Value() == 0)
        _persistence.SetLoginStreakStartDate(NowDateOnly());
    claimed.Set(claimed.Value() + 1);
    ItemList granted = ClaimDayPayout();
    // Most days pay nothing, and so make no transaction that would save: a claimed day lost to a crash would break
    // the streak at the next day's launch.
    _savegames.Save();
    return granted;
}

ItemList LoginStreakModel::ClaimDayPayout() {
    const int streak = _currentStreakDays.Value();
    ReactiveProperty<int>& highest = _persistence.HighestClaimedStreakNumber();
    ItemList granted;
    // Pays at 30, 60, 90 and so on, once for each: a count no higher than the recorded highest
    // pays nothing, until RestartStreak clears that record.
    if (streak >= 1 && streak % LoginStreakConfig::OneCycleDays == 0 && streak > highest.Value())
        granted = _transactions.Process(TransactionData::LoginStreakReward(_config.OneCycleReward));
    highest.Set(std::max(highest.Value(), streak));
    return granted;
}

int LoginStreakModel::AmountOfDaysAvailableToPurchase() const {
    const int prices = static_cast<int>(_config.GemPricesToBuyStreak.size());
    // The smaller of two allowances: with a limit of 50, 49 days counted and 2 prices left today,
    // one day is for sale. Above the limit the result is negative.
    return std::min(_config.MaxCoinBonusStreakDays - _currentStreakDays.Value(),
                    prices - _persistence.DaysPurchasedToday().Value());
}

ItemList LoginStreakModel::BuyDay() {
    if (AmountOfDaysAvailableToPurchase() < 1)
        throw std::logic_error("Cannot buy login streak day");
    const ItemList price{GemsBuyDayDTO()};
    // Paying what one can would sell the day for less: a short purse buys nothing.
    if (!_transactions.CanProcessPayment(price))
        throw std::logic_error("Not enough gems to buy login streak day");
    // The day bought rides on its payment, so that whoever hears of the payment finds the streak longer.
    _transactions.Process(TransactionData::Pay(price, TransactionSource::LoginStreakBuyDay).With([this] {
        // The first purchase of a day stamps the date, so UpdatePurchaseDaysState clears the count
        // only on a later one.
        if (_persistence.DaysPurchasedToday().Value() == 0)
            _persistence.SetLoginStreakLastPurchasedDate(NowDateOnly());
        _persistence.DaysPurchasedToday().Set(_persistence.DaysPurchasedToday().Value() + 1);
        _persistence.DaysPurchasedTotal().Set(_persistence.DaysPurchasedTotal().Value() + 1);
    }));
    return ClaimDayPayout();
}

bool LoginStreakModel::GetHasEnoughGemsToPurchaseDay() const {
    return _transactions.CanProcessPayment(GemsBuyDayDTO());
}

int LoginStreakModel::GetRestorePriceInGems() const {
    // Bought days do not raise the price. At 10 gems a day, a limit of 60 and a cap of 500, 20
    // claimed days cost 200, while 80 count as 60 and their 600 is cut to 500.
    const int days = std::min(_persistence.LastClaimedDayNumber().Value(), _config.MaxCoinBonusStreakDays);
    return std::min(_config.RestoreGemPrice * days, _config.RestoreGemPriceCap);
}

TransactionItems LoginStreakModel::GetRestorePayment() const {
    // A free restore is used first, even when the player has gems enough.
    if (CanResetForFree())
        return _config.FreeRestorePayment;
    return Gems(GetRestorePriceInGems());
}

bool LoginStreakModel::GetHasEnoughGemsToRestoreStreak() const {
    return _transactions.CanProcessPayment(Gems(GetRestorePriceInGems()));
}

void LoginStreakModel::RestoreStreak() {
    ReactiveProperty<int>& claimed = _persistence.LastClaimedDayNumber();
    if (claimed.Value() == 0 || _persistence.IsActive().Value())
        throw std::logic_error("Streak is already active");
    // Worked out before the transaction raises the claimed count, on which the gem price depends.
    const TransactionItems payment = GetRestorePayment();
    if (!_transactions.CanProcessPayment(payment))
        throw std::logic_error("Not enough gems to restore streak");
    // However many days were missed, the streak gains one, and that one is today; it rides on the payment.
    _transactions.Process(TransactionData::LoginStreakRestore(payment).With([this] {
        ReactiveProperty<int>& claimed = _persistence.LastClaimedDayNumber();
        claimed.Set(claimed.Value() + 1);
        // Moves the start so that today is the day just counted: 5 claimed becomes 6, the start
        // lies 5 days back, and today is day 6. Claiming opens again on day 7.
        _persistence.SetLoginStreakStartDate(NowDateOnly().AddDays(1 - claimed.Value()));
        UpdateLoginStreakState(_serverTime.LastReceivedTime().Value());
        // Comes after the day number is brought in line; with the old number, today could open for
        // a second claim.
        _persistence.IsActive().Set(true);
    }));
}

// The start date may stay as it is, since the next claim sets it when the count is 0. IsActive
// comes last, so claiming opens only on cleared counts.
void LoginStreakModel::RestartStreak() {
    _persistence.LastClaimedDayNumber().Set(0);
    _persistence.HighestClaimedStreakNumber().Set(0);
    _persistence.DaysPurchasedTotal().Set(0);
    _persistence.DaysPurchasedToday().Set(0);
    _daysSinceStreakStarted.Set(1);
    _persistence.IsActive().Set(true);
}

// Judges a day against claimed and bought days together: with 4 claimed and 1 bought, days 1 to 5
// are Claimed and day 6 is the next.
LoginStreakItemState LoginStreakModel::GetLoginStreakItemState(int day) const {
    const int streak = _currentStreakDays.Value();
    const int forSale = AmountOfDaysAvailableToPurchase();
    const bool canClaim = _canClaim.Value();
    // An active streak with nothing claimed has CanClaim true even before the first update, while
    // the day number is still 0; the comparison holds Available back until then.
    if (day == streak + 1 && canClaim && _daysSinceStreakStarted.Value() > _persistence.LastClaimedDayNumber().Value())
        return LoginStreakItemState::Available;
    if (day == streak + 1 && !canClaim)
        return forSale > 0 ? LoginStreakItemState::Buyable : LoginStreakItemState::Tomorrow;
    // The day after next is tomorrow's only while the next one can be had today. Past the top bonus nothing is for
    // sale (the count goes below zero), and the next day is itself tomorrow's.
    if (day == streak + 2 && forSale != 0 && (canClaim || forSale > 0))
        return LoginStreakItemState::Tomorrow;
    if (day > streak)
        return LoginStreakItemState::Later;
    return LoginStreakItemState::Claimed;
}

void LoginStreakModel::CheatDays(int days) {
    ReactiveProperty<int>& claimed = _persistence.LastClaimedDayNumber();
    claimed.Set(claimed.Value() + days);
    // Puts the start one day further back than a restore does, so that today is still open: 2
    // claimed and 3 more make 5, and today is day 6.
    _persistence.SetLoginStreakStartDate(NowDateOnly().AddDays(-claimed.Value()));
    _persistence.IsActive().Set(true);
    UpdateLoginStreakState(_serverTime.LastReceivedTime().Value());
}

void LoginStreakModel::Miss() {
    _persistence.IsActive().Set(false);
}

ItemDto LoginStreakModel::GemsBuyDayDTO() const {
    return Gems(_priceToPurchaseDay.Value());
}

ItemDto LoginStreakModel::Gems(std::int64_t amount) const {
    return _catalog.Currency(CurrencyType::Gems, amount);
}

DateOnly LoginStreakModel::LocalDate(DateTimeOffset serverTime) const {
    return GetDateOnly(_clock.ToLocal(serverTime));
}

DateOnly LoginStreakModel::NowDateOnly() const {
    return LocalDate(_serverTime.LastReceivedTime().Value());
}

} // namespace brackwold
