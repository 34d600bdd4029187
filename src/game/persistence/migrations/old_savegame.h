#pragma once

#include "game/persistence/migrations/stored_node.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

namespace brackwold {

class IClock;
class IRandom;

/// A savegame on its way through the migrations, with the edits that several of them make.
///
/// Migrations know the document only as JSON, and the game's enumerations only by their numbers: what a step writes
/// must not change when the records do.
struct OldSavegame {
    static constexpr const char* EarliestTimeUtc = "0001-01-01T00:00:00Z";

    struct Gift {
        int Item;
        std::int64_t Amount;
    };

    /// The texts are the keys of terms.
    struct Letter {
        const char* Header;
        const char* Content;
        const char* Message;
    };

    StoredNode Document;
    const IClock& Clock;
    IRandom& Dice;

    StoredNode Data() const { return Document["Data"]; }
    StoredNode operator[](std::string_view section) const { return Data()[section]; }
    void AddSection(std::string_view section, std::string_view members) const;

    /// The amounts, by the number of their currency.
    StoredNode Wallet() const { return Data()["Currencies"]["Currencies"]; }
    void AddCurrencies(std::initializer_list<int> currencies) const;

    void AnnounceUpdate() const;
    void ClearRun() const;
    int CountUnlockedHeroes() const;

    /// The stored form of a generator with a fresh seed.
    Json NewGenerator() const;

    /// Posts gifts to the local inbox, stamped with the local clock's milliseconds since year 1. Gives the message.
    StoredNode Post(const Letter& letter, const std::vector<Gift>& gifts) const;
};

/// Throws for a currency that has no item.
int ItemOfCurrency(int currency);

/// One step of the chain. The document already has the step's version when it runs.
struct SavegameMigration {
    int Version;
    void (*Migrate)(const OldSavegame&);
};

/// The step of a version that changed nothing in the document but is to be announced.
inline void OnlyAnnounce(const OldSavegame& save) {
    save.AnnounceUpdate();
}

/// Every step, in ascending order.
const std::vector<SavegameMigration>& GetMigrations();

std::vector<SavegameMigration> Migrations2To15();
std::vector<SavegameMigration> Migrations16To30();
std::vector<SavegameMigration> Migrations31To45();
std::vector<SavegameMigration> Migrations46To55();
std::vector<SavegameMigration> Migrations56To70();
std::vector<SavegameMigration> Migrations71To84();

/// Moves the levels of equipment from the items to their types, and refunds all but the best item of each.
void ReworkEquipmentLevels(const OldSavegame& save);

/// The slot of each equipment id when levels moved to the slots, and what each step from a level was refunded at:
/// the content must keep both, as old savegames were converted by them.
std::span<const int> SlotsOfStoredEquipment();
std::pair<std::int64_t, std::int64_t> RefundedStepCost(int level);

/// Empties the slots that name a missing jewel, a jewel that is already set, or a second one of a unique type.
void EmptyInvalidJewelSlots(const OldSavegame& save);

/// Takes back the jewels that one offer granted in place of dust, and posts the dust.
void RepairJewelOffer(const OldSavegame& save);

} // namespace brackwold
