/*
 * Tests worn equipment, the jewels in its sockets and the set bonus, from the savegame's records
 * to the stats of a run. Most tests add and equip items through the models of a launched game,
 * then read the result there or in a run started for it. Instance ids are strings that last across
 * a restart, while references to models do not, so tests keep the ids and look the models up
 * again. The rule for sets is checked on a hand-built config without the game.
 */
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/jewels_savegame.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/i_player_stats_model.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum EquipmentType;
using enum EquipmentRarity;

// Everything is resolved at each call, so these helpers keep working after StatInARun or a test
// has restarted the game.
class EquipmentTest : public GameTest {
protected:
    IEquipmentModel& Equipment() const { return Resolve<IEquipmentModel>(); }
    IJewelsModel& Jewels() const { return Resolve<IJewelsModel>(); }
    // The id must be in the inventory, as the entry found is dereferenced unchecked. The reference
    // is for use before the next restart or the item's removal.
    const IEquipmentItemModel& Item(const std::string& id) const {
        return *Equipment().Inventory().Entries().GetValue(id);
    }

    /// The first configured piece of that slot and set.
    int PieceOf(EquipmentType slot, EquipmentSetId set) const {
        // Takes the first match in the config's order, so tests need no fixed item ids. A slot and
        // set without a piece throw, which fails the test at its cause.
        for (const EquipmentData& item : Resolve<const EquipmentConfig>().Items) {
            if (item.Type == slot && item.SetId == set)
                return item.Id;
        }
        throw std::logic_error("no such piece");
    }

    // Adds a new item on each call and puts it on, replacing what the slot held; the replaced item
    // stays in the inventory. The id returned is how a test finds the item later.
    std::string Wear(EquipmentType slot, EquipmentRarity rarity, EquipmentSetId set = EquipmentSetId::Knight) {
        const std::string id = Equipment().AddItem(PieceOf(slot, set), rarity);
        Equipment().EquipItem(Item(id));
        return id;
    }

    // Stats are read inside a run, where the equipment worn has taken effect. The stored run is
    // cleared before the restart, so the next launch does not find it unfinished. Since the game
    // restarts here, references that the caller took from the models before the call must not be
    // used after it.
    double StatInARun(StatType stat) {
        StartRun(*this, {});
        const double value = Resolve<IPlayerStatsModel>().Get(stat).Value();
        Resolve<IProgressPersistence>().ClearRun();
        Restart();
        return value;
    }
    double HealthInARun() { return StatInARun(StatType::CharacterHealth); }
};

TEST_F(EquipmentTest, ANewSavegameHasEverySlotAtLevelOneAndNothingWorn) {
    const EquipmentSavegame& saved = Resolve<EquipmentSavegame>();
    // The savegame itself must hold a level for each of the six slots, besides what the model
    // reports for them.
    EXPECT_EQ(saved.EquipmentLevel.Count(), 6);
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        EXPECT_EQ(Equipment().SlotLevel(slot).Value(), 1);
        EXPECT_EQ(Equipment().EquippedItem(slot).Value(), "");
    }
    EXPECT_EQ(Jewels().JewelsSlots().Count(), 18);
    for (const auto& [id, slot] : Jewels().JewelsSlots())
        EXPECT_FALSE(slot->IsUnlocked().Value()) << id.ToString();
}

TEST_F(EquipmentTest, StoredRecordsThatCannotBeShownAreKeptLoggedAndLeftOut) {
    // Fills the savegame with one sound piece of each kind among the faulty records: an unknown
    // item, a repeated instance id, a jewel of no configured kind, and slots or sockets that point
    // to something unusable. The restart makes the game load them.
    auto& equipment = Resolve<EquipmentSavegame>();
    equipment.Inventory = {{0, "armor", Epic, false},
                           {99, "unknown", Rare, false},
                           {6, "armor", Common, false},
                           {PieceOf(Helmet, EquipmentSetId::Knight), "helmet", Common, false}};
    equipment.EquippedItems.SetValue(0, "armor");
    equipment.EquippedItems.SetValue(1, "unknown");
    equipment.EquippedItems.SetValue(2, "nobody");
    auto& jewels = Resolve<JewelsSavegame>();
    jewels.Inventory = {{JewelType::Damage, "damage", 2, false},
                        {static_cast<JewelType>(40), "strange", 1, false},
                        {JewelType::Health, "damage", 1, false}};
    jewels.Slots = {{{Armor, Epic}, "damage"}, {{Armor, Legendary}, "damage"}, {{Helmet, Epic}, "strange"}};
    Restart();

    // The errors are taken because the fixture would otherwise fail the test for each of them.
    const std::vector<std::string> errors = TakeErrors();
    // Four lines concern equipment and four concern jewels. The count of 8 below makes sure that
    // nothing else was logged.
    for (const char* logged : {"Equipment 99 (unknown) is not configured", "Equipment armor is stored twice",
                               "Slot Helmet holds equipment unknown", "Slot Gloves holds equipment nobody",
                               "is of a kind that is not configured", "Jewel damage is stored twice",
                               "Socket 0-4 holds jewel damage", "Socket 1-3 holds jewel strange"})
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& line) {
            return line.find(logged) != std::string::npos;
        })) << logged;
    EXPECT_EQ(errors.size(), 8u);

    EXPECT_EQ(Equipment().Inventory().Count(), 2);
    // Of two records with the same id the first one counts, so the armour is Epic and not Common.
    EXPECT_EQ(Item("armor").Rarity(), Epic);
    EXPECT_TRUE(Item("armor").IsEquipped().Value());
    EXPECT_EQ(Equipment().EquippedItem(Helmet).Value(), "");
    EXPECT_EQ(Equipment().EquippedItem(Gloves).Value(), "");
    EXPECT_EQ(Jewels().Inventory().Count(), 1);
    const auto& slots = Jewels().JewelsSlots();
    EXPECT_EQ(slots.GetValue({Armor, Epic})->EquippedJewelInstanceId().Value(), "damage");
    EXPECT_TRUE(slots.GetValue({Armor, Epic})->IsUnlocked().Value());
    // The jewel "damage" is named by two sockets, but stays only in the Epic one, which the Epic
    // armour opens.
    EXPECT_EQ(slots.GetValue({Armor, Legendary})->EquippedJewelInstanceId().Value(), "");
    EXPECT_EQ(slots.GetValue({Helmet, Epic})->EquippedJewelInstanceId().Value(), "");

    // What could not be shown is written back as it was read.
    Restart();
    // The faulty records are still stored, so this launch may log them again; those errors are
    // expected too.
    TakeErrors();
    EXPECT_EQ(Resolve<EquipmentSavegame>().Inventory.size(), 4u);
    EXPECT_EQ(Resolve<EquipmentSavegame>().EquippedItems.GetValue(1), "unknown");
    EXPECT_EQ(Resolve<JewelsSavegame>().Inventory.size(), 3u);
    EXPECT_EQ(Resolve<JewelsSavegame>().Slots[2].InstanceId, "strange");
}

// Levels belong to the slot, and a worn item shows its slot's level up to its own cap. The overall
// level is the sum over the items worn.
TEST_F(EquipmentTest, WornLevelsFollowTheSlotsUpToEachRaritysCap) {
    const std::string common = Wear(Armor, Common);
    const int cap = Item(common).MaxLevel();
    Equipment().SetSlotLevel(Armor, 5);
    EXPECT_EQ(Equipment().EquipmentLevel().Value(), 5);
    Equipment().SetSlotLevel(Armor, cap + 10);
    EXPECT_EQ(Item(common).Level().Value(), cap);
    EXPECT_EQ(Equipment().EquipmentLevel().Value(), cap);

    // The slot still stands at cap + 10, which the Mythic piece can follow in full, so changing
    // the item loses no level. The helmet's slot is at 1, which makes cap + 11, and removing the
    // armour leaves that 1.
    const std::string mythic = Wear(Armor, Mythic, EquipmentSetId::Wizard);
    EXPECT_FALSE(Item(common).IsEquipped().Value());
    EXPECT_EQ(Equipment().EquipmentLevel().Value(), cap + 10);
    Wear(Helmet, Common);
    EXPECT_EQ(Equipment().EquipmentLevel().Value(), cap + 11);
    Equipment().RemoveItem(mythic);
    EXPECT_EQ(Equipment().EquippedItem(Armor).Value(), "");
    EXPECT_EQ(Equipment().EquipmentLevel().Value(), 1);
}

TEST_F(EquipmentTest, WornArmourAndItsJewelsStrengthenTheNextRun) {
    const double bare = HealthInARun();
    Wear(Armor, Epic);
    const double armored = HealthInARun();
    EXPECT_GT(armored, bare);
    // Epic armour opens the Epic socket but not the Legendary one. These references are used up
    // before HealthInARun restarts the game.
    const IJewelSlotModel& epic = *Jewels().JewelsSlots().GetValue({Armor, Epic});
    const IJewelSlotModel& legendary = *Jewels().JewelsSlots().GetValue({Armor, Legendary});
    EXPECT_TRUE(epic.IsUnlocked().Value());
    EXPECT_FALSE(legendary.IsUnlocked().Value());
    const std::string jewel = Jewels().AddJewel(JewelType::Health, 1);
    // A closed socket accepts the jewel, but it has no effect on the run.
    Jewels().EquipJewel({Armor, Legendary}, **Jewels().Inventory().Find(jewel));
    EXPECT_NEAR(HealthInARun(), armored, 1e-3) << "a jewel in a closed socket adds nothing";

    // A jewel sits in one socket at a time, so equipping it here empties the Legendary socket.
    Jewels().EquipJewel({Armor, Epic}, **Jewels().Inventory().Find(jewel));
    EXPECT_EQ(Jewels().JewelsSlots().GetValue({Armor, Legendary})->EquippedJewelInstanceId().Value(), "");
    // Asks for more than the tolerance used above, so a rounding difference cannot pass for the
    // jewel's effect.
    EXPECT_GT(HealthInARun(), armored + 1e-3);
}

// The knight's pieces at their top rarity soften every hit, as the set of armour should: the share once added to the
// multiplier of the damage taken, so that each piece made the hero take 3% more.
TEST_F(EquipmentTest, TheKnightsMythicHauberkSoftensEveryHitOfTheNextRun) {
    // The hauberk's main effect is health, and its other effects come below the top rarity too.
    Wear(Armor, Ascended);
    // The stat is a multiplier on the damage taken, so a lower value protects better, whatever its
    // name suggests. From a value of 1, the Mythic piece must bring 0.97. Wear replaces the
    // Ascended piece, so the two do not add up.
    const double ascended = StatInARun(StatType::ReceivedDamageReduction);
    Wear(Armor, Mythic);
    EXPECT_NEAR(StatInARun(StatType::ReceivedDamageReduction), ascended * 0.97, 1e-6);
}

TEST_F(EquipmentTest, GrantedItemsAndJewelsEachBecomeOneOfTheirOwn) {
    // Two Mythic items, three Vulnerable jewels of level 4 and one Health jewel of level 1: each
    // unit becomes its own inventory entry rather than a stack.
    Play("give Equipment/13/Mythic 2 \n give Jewels/Vulnerable 3 4 \n give Jewels/Health 1");
    ASSERT_EQ(Equipment().Inventory().Count(), 2);
    for (const auto& [id, item] : Equipment().Inventory()) {
        EXPECT_EQ(item->EquipmentId(), 13);
        EXPECT_EQ(item->Rarity(), Mythic);
        EXPECT_FALSE(item->IsEquipped().Value());
    }
    std::vector<std::pair<JewelType, int>> jewels;
    for (const auto& [id, jewel] : Jewels().Inventory())
        jewels.emplace_back(jewel->Data().Type, jewel->Level().Value());
    using enum JewelType;
    // Compares whole lists, so the inventory must also give the jewels in the order they were
    // granted.
    EXPECT_EQ(jewels,
              (std::vector<std::pair<JewelType, int>>{{Vulnerable, 4}, {Vulnerable, 4}, {Vulnerable, 4}, {Health, 1}}));
    Restart();
    EXPECT_EQ(Equipment().Inventory().Count(), 2);
    EXPECT_EQ(Jewels().Inventory().Count(), 4);
}

// The set of each piece worn, and the set that should then be active, empty if there is none.
struct SetCase {
    std::vector<EquipmentSetId> Worn;
    std::optional<EquipmentSetId> Active;
};

TEST(EquipmentSets, FourPiecesOfOneSetMakeItActiveAndNoneIsNoSet) {
    using enum EquipmentSetId;
    EquipmentConfig config;
    config.Sets = {{Knight, "knight_set_name", {}}, {Wizard, "wizzard_set_name", {}}};
    // Three pieces are too few, and four that belong to no set make none active. The Wizard's four
    // count although others lie between them. Four Rangers give nothing, because this config has
    // no such set.
    const SetCase cases[] = {
        {{Knight, Knight, Knight}, {}},
        {{Knight, Knight, Knight, Knight}, Knight},
        {{None, None, None, None}, {}},
        {{None, None, None, None, Wizard, Wizard}, {}},
        {{Wizard, None, Wizard, Wizard, Knight, Wizard}, Wizard},
        {{Ranger, Ranger, Ranger, Ranger}, {}},
    };
    for (const SetCase& each : cases) {
        const EquipmentSetData* set = config.FindActiveSet(each.Worn);
        // FindActiveSet answers with a null pointer when no set is active; turning that into an
        // empty optional lets both outcomes be compared in one line.
        EXPECT_EQ(set ? std::optional(set->Id) : std::optional<EquipmentSetId>(), each.Active)
            << testing::PrintToString(each.Worn);
    }
}

TEST_F(EquipmentTest, TheContentIsWholeAndCostsWhatOldSavegamesWereRefunded) {
    const auto& equipment = Resolve<const EquipmentConfig>();
    // Comparing with an empty list, rather than checking a flag, prints the problems found when
    // this fails.
    EXPECT_THAT(equipment.Problems(), testing::IsEmpty());
    EXPECT_THAT(Resolve<const JewelsConfig>().Problems(), testing::IsEmpty());
    EXPECT_EQ(equipment.GetLevelCap(Mythic), 120);
    EXPECT_EQ(equipment.GetUpgradeCost(1).Coins, 100);
    EXPECT_EQ(equipment.GetUpgradeCost(1).Scrolls, 1);
    EXPECT_EQ(equipment.GetUpgradeCost(10).Coins, 1100);
    EXPECT_EQ(equipment.GetUpgradeCost(10).Scrolls, 15);
    // Level 500 is far above the Mythic cap of 120, but still has to have a cost.
    EXPECT_EQ(equipment.GetUpgradeCost(500).Scrolls, 1890);
}

} // namespace
} // namespace brackwold
