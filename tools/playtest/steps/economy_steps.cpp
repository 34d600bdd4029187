/*
 * Adds three steps that grant items, set a currency and check a balance. Grants go through the
 * transaction processor as a claim from the local inbox, while setting writes the amount straight
 * to the currency records.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "playtest/core/enum_words.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

void Give(Harness& game, CommandLine& words) {
    const std::string key = words.Take("ITEM");
    const ItemData* entry = game.Resolve<ItemCatalog>().FindByKey(key);
    if (!entry)
        throw UsageError("There is no item " + key);
    // Braces evaluate from left to right, so the amount is taken from the words before the level:
    // Heroes/Monk 1 10 gives amount 1 and level 10, and Gems 500 gives level 0.
    const ItemDto item{entry->Id, words.TakeNumberOr("AMOUNT", 1), words.TakeNumberOr("LEVEL", 0)};
    game.Resolve<ITransactionProcessor>().Process(TransactionData::Receive(item, TransactionSource::LocalInboxClaim));
    game.Resolve<ICurrenciesPersistence>().UpdateAllDelayed();
}

void SetCurrency(Harness& game, CommandLine& words) {
    // Taken in a statement of its own, because the currency comes before the amount in the words
    // and C++ leaves the order of call arguments open.
    const CurrencyType currency = TakeName<CurrencyType>(words, "CURRENCY");
    game.Resolve<ICurrenciesPersistence>().SetAmount(words.TakeNumber<std::int64_t>("AMOUNT"), currency);
}

void ExpectCurrency(Harness& game, CommandLine& words) {
    const CurrencyType currency = TakeName<CurrencyType>(words, "CURRENCY");
    const auto expected = words.TakeNumber<std::int64_t>("AMOUNT");
    const std::int64_t held = game.Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    if (held != expected)
        throw PlaytestFailure(fmt::format("The player has {} {}, not {}", held, currency, expected));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"give", "ITEM [AMOUNT [LEVEL]]", "grants an item: Gems 500, RandomScroll 6, Heroes/Monk 1 10", Give}),
    Step({"currency", "CURRENCY AMOUNT", "sets what the player holds", SetCurrency}),
    Step({"holds", "CURRENCY AMOUNT", "fails unless the player holds exactly that", ExpectCurrency}),
};

} // namespace
} // namespace brackwold
