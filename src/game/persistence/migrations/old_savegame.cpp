/*
 * Implements the edits that several migrations share and joins their groups into one chain. The
 * helpers reach the document through Data and Wallet, which look their nodes up afresh on each
 * call, so a helper does not depend on nodes that an earlier edit has ended. Clock stamps the
 * posted letters, and Dice supplies the seeds of new generators.
 */
#include "game/persistence/migrations/old_savegame.h"

#include "base/random/random.h"
#include "base/time/i_clock.h"
#include "game/persistence/migrations/migrated_item_ids.h"

#include <algorithm>

namespace brackwold {

void OldSavegame::AddSection(std::string_view section, std::string_view members) const {
    Data().Add(section, ObjectOf(members));
}

// Starts the currencies at 0; one that is already in the wallet throws and keeps its amount.
void OldSavegame::AddCurrencies(std::initializer_list<int> currencies) const {
    for (const int currency : currencies)
        Wallet().Add(std::to_string(currency), 0);
}

void OldSavegame::AnnounceUpdate() const {
    Data()["Flags"].Set("UpdateNotification", true);
}

void OldSavegame::ClearRun() const {
    // RunSavegame stays in the document as null rather than being removed, so a later step can Set
    // it again.
    Data()["Progress"].Set("RunInProgress", false).Set("RunSavegame", nullptr);
}

int OldSavegame::CountUnlockedHeroes() const {
    const auto isUnlocked = [](const StoredNode& hero) { return hero["Level"].Int() > 0; };
    return static_cast<int>(std::ranges::count_if(Data()["HeroPool"]["Heroes"].Elements(), isUnlocked));
}

Json OldSavegame::NewGenerator() const {
    // Takes one seed from Dice per call, so adding or reordering calls changes what later draws
    // give.
    return Random(Dice.NextSeed()).ToStored();
}

StoredNode OldSavegame::Post(const Letter& letter, const std::vector<Gift>& gifts) const {
    Json items = Json::array();
    for (const Gift& gift : gifts)
        items.push_back({{"Id", gift.Item}, {"Amount", gift.Amount}, {"Level", 0}});

    const StoredNode messages = Data()["LocalInbox"]["Messages"];
    messages.Append({{"MessageType", 0},
                     {"SubType", 0},
                     {"Items", items},
                     {"Timestamp", Clock.LocalNow().Ticks() / TimeSpan::TicksPerMillisecond},
                     {"Message", letter.Message},
                     {"Header", letter.Header},
                     {"Content", letter.Content},
                     {"IsRead", false}});
    // Looked up after the Append, since growing the array can move its elements. For the same
    // reason the node given back holds only until the next message is posted.
    return messages.Elements().back();
}

int ItemOfCurrency(int currency) {
    for (const auto& entry : MigratedItemIds::Currencies) {
        if (entry.Currency == currency)
            return entry.Item;
    }
    throw std::out_of_range(fmt::format("Currency {} has no item", currency));
}

// Built on the first call and shared afterwards. The groups must be listed from oldest to newest,
// as nothing sorts or checks the result.
const std::vector<SavegameMigration>& GetMigrations() {
    static const std::vector<SavegameMigration> all = [] {
        std::vector<SavegameMigration> steps;
        for (const auto& group : {Migrations2To15(), Migrations16To30(), Migrations31To45(), Migrations46To55(),
                                  Migrations56To70(), Migrations71To84()})
            steps.insert(steps.end(), group.begin(), group.end());
        return steps;
    }();
    return all;
}

} // namespace brackwold
