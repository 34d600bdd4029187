/*
 * Creates one editable option per currency that the persistence lists, plus two actions that sweep
 * over the same list. Amounts are not kept here: getters read the persistence, setters write to
 * it, and a subscription per currency tells its option when the amount changes, whoever changed
 * it.
 */
#include "game/devtools/containers/currency_cheat_container.h"

#include "base/lifetime/disposer.h"
#include "game/economy/i_currencies_persistence.h"

namespace brackwold {

namespace {

/// How much of a currency GiveMeEverything adds. Points that a season or an event counts are left alone.
std::int64_t GiftOf(CurrencyType currency) {
    // A currency without a case of its own falls to the default and gets 1,000,000, so a new one
    // that counts points must be added to the zero group to be left alone.
    switch (currency) {
    case CurrencyType::Coins: return 1'000'000;
    case CurrencyType::ChestKeySilver:
    case CurrencyType::ChestKeyGolden:
    case CurrencyType::Energy:
    case CurrencyType::DungeonEventTicket:
    case CurrencyType::GuildEventTicket:
    case CurrencyType::AdventureTicket:
    case CurrencyType::PotionF:
    case CurrencyType::PotionE:
    case CurrencyType::PotionD:
    case CurrencyType::PotionC:
    case CurrencyType::PotionB:
    case CurrencyType::PotionA: return 100;
    case CurrencyType::SuperToken: return 10'000;
    case CurrencyType::EventXp:
    case CurrencyType::BattlePoints:
    case CurrencyType::BattlePointsPot:
    case CurrencyType::GuildEventPoints: return 0;
    default: return 1'000'000;
    }
}

} // namespace

CurrencyCheatContainer::CurrencyCheatContainer() {
    int position = 0;
    for (const CurrencyType currency : _currencies.Currencies()) {
        // The lambdas capture the currency by value, because the loop variable is gone by the time
        // the overlay calls them.
        CheatOptionPtr option = AddProperty<std::int64_t>(
            std::string(EnumName(currency)), [this, currency] { return _currencies.GetCurrency(currency).Value(); },
            [this, currency](std::int64_t amount) { _currencies.SetAmount(amount, currency); }, position++);
        // Keeps the row current when the amount changes elsewhere, for instance through
        // GiveMeEverything. The option is captured by shared pointer, and the disposer takes the
        // subscription.
        _currencies.GetCurrency(currency)
            .Changes()
            .Subscribe([option] { option->NotifyValueChanged(); })
            .AddTo(Disposer());
    }
    DeclareAction("GiveMeEverything", [this] { GiveMeEverything(); }, 100);
    DeclareAction("RemoveEverything", [this] { RemoveEverything(); }, 101);
}

void CurrencyCheatContainer::GiveMeEverything() {
    for (const CurrencyType currency : _currencies.Currencies()) {
        // Coins end at the same amount however often this is pressed.
        if (currency == CurrencyType::Coins)
            _currencies.SetAmount(1'000'000'000, currency);
        // Also runs for coins, after the fixed amount is set: 1,000,000,000 plus the gift of
        // 1,000,000 makes 1,001,000,000 at every press. Other currencies grow with each press.
        _currencies.AddCurrency(GiftOf(currency), currency, true);
    }
}

void CurrencyCheatContainer::RemoveEverything() {
    // Takes in the season and event points as well, which GiveMeEverything leaves as they are.
    for (const CurrencyType currency : _currencies.Currencies())
        _currencies.SetAmount(0, currency);
}

} // namespace brackwold
