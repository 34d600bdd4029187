/*
 * Drives equipment through its models and the main screen's taps: items are added, worn, upgraded,
 * fused and exchanged, and the outcome is read back from the inventory, the balances and the
 * player's stats. A level belongs to the slot, so tests set or raise it there and read it through
 * an item, whose rarity caps it. Badges and stats are derived a frame or more later and need a
 * Step before they are read, while payments and levels are checked straight after the call. The
 * last test builds preview models by hand, without the game.
 */
#include "engine/text/label.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/blacksmith/equipment_exchange_model.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/meta/rewards/tiles/reward_list_panels.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/run/player/i_player_stats_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/persistence/version_one.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum EquipmentType;
using enum EquipmentRarity;

/// Equipment on the main screen: upgrades, badges, the blacksmith and what reaches the stats.
class GearTest : public GameTest {
protected:
    IEquipmentModel& Equipment() const { return Resolve<IEquipmentModel>(); }
    // The id must belong to an item still in the inventory, because the lookup's result is
    // dereferenced at once. Fused and exchanged items leave the inventory, so their old ids no
    // longer qualify.
    EquipmentItemPtr Item(const std::string& id) const { return *Equipment().Inventory().Find(id); }
    std::int64_t Held(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    // Replaces the balance instead of adding to it, so a test can name the exact amount it needs.
    void SetHeld(CurrencyType currency, std::int64_t amount) {
        Resolve<ICurrenciesPersistence>().SetAmount(amount, currency);
    }
    /// Ids 0 and 1 are the knight's armour and helmet.
    std::vector<std::string> Add(int equipmentId, EquipmentRarity rarity, int copies) {
        std::vector<std::string> ids;
        // A negative count would become a huge size in the cast, so it is held at 0, and the loop
        // then adds nothing.
        ids.reserve(static_cast<std::size_t>(std::max(copies, 0)));
        for (int copy = 0; copy < copies; ++copy)
            ids.push_back(Equipment().AddItem(equipmentId, rarity));
        return ids;
    }
    int Count(int equipmentId, EquipmentRarity rarity) const {
        int found = 0;
        for (const auto& [id, item] : Equipment().Inventory())
            found += item->EquipmentId() == equipmentId && item->Rarity() == rarity ? 1 : 0;
        return found;
    }
};

TEST_F(GearTest, AnUpgradePaysCoinsAndTheSlotsScrollsAndEveryItemOfTheSlotFollows) {
    const std::string common = Add(0, Common, 1).front();
    // Items 0 and 6 both go in the armour slot, so the two share one level although only the epic
    // one is worn.
    const std::string epic = Add(6, Epic, 1).front();
    Equipment().EquipItem(*Item(epic));
    SetHeld(CurrencyType::Coins, 250);
    SetHeld(CurrencyType::EquipmentScrollsArmor, 2);
    SetHeld(CurrencyType::EquipmentScrollsHelmet, 100);
    ASSERT_TRUE(Item(epic)->CanUpgrade().Value());

    // The first step costs 100 coins and 1 armour scroll, which takes 250 to 150 and 2 to 1. The
    // common item is not worn, yet it reads level 2 as well, because the slot was raised.
    Item(epic)->Upgrade();
    EXPECT_EQ(Held(CurrencyType::Coins), 150);
    EXPECT_EQ(Held(CurrencyType::EquipmentScrollsArmor), 1);
    EXPECT_EQ(Item(common)->Level().Value(), 2);
    EXPECT_EQ(Item(epic)->Level().Value(), 2);
    // The second step needs 2 scrolls: the helmet's do not count, and nothing is paid for a refused upgrade.
    EXPECT_FALSE(Item(epic)->CanUpgrade().Value());
    // 150 coins and 1 scroll are held against a price of 200 and 2. The refusal has to come before
    // anything is deducted, which the unchanged balance below confirms.
    EXPECT_THROW(Item(epic)->Upgrade(), std::logic_error);
    EXPECT_EQ(Held(CurrencyType::Coins), 150);
    EXPECT_EQ(Item(epic)->GetUpgradePayment(),
              (ItemList{{Resolve<ItemCatalog>().GetCurrencyId(CurrencyType::Coins), 200},
                        {Resolve<ItemCatalog>().GetCurrencyId(CurrencyType::EquipmentScrollsArmor), 2}}));

    // A budget for two and a half steps raises two levels, without a transaction, and gives back the rest.
    const ItemCatalog& catalog = Resolve<ItemCatalog>();
    // From level 2 the steps cost 200 coins with 2 scrolls, then 300 coins with 4 scrolls. Of 650
    // coins and 9 scrolls, 150 and 3 are left, too few coins for a third step. The budget is
    // passed in and is separate from the balance, so the 150 coins held stay as they were.
    const ItemList left =
        Item(epic)->UpgradeMaxWithResources({catalog.Currency(CurrencyType::Coins, 200 + 300 + 150),
                                             catalog.Currency(CurrencyType::EquipmentScrollsArmor, 9)});
    EXPECT_EQ(Item(epic)->Level().Value(), 4);
    EXPECT_EQ(left, (ItemList{catalog.Currency(CurrencyType::Coins, 150),
                              catalog.Currency(CurrencyType::EquipmentScrollsArmor, 3)}));
    EXPECT_EQ(Held(CurrencyType::Coins), 150);

    // 500 lies above both caps, so two items in the same slot now read different levels, each its
    // own rarity's cap.
    Equipment().SetSlotLevel(Armor, 500);
    EXPECT_TRUE(Item(common)->IsMaxLevel());
    EXPECT_EQ(Item(common)->Level().Value(), Resolve<const EquipmentConfig>().GetLevelCap(Common));
    EXPECT_EQ(Item(epic)->Level().Value(), Resolve<const EquipmentConfig>().GetLevelCap(Epic));
}

TEST_F(GearTest, BadgesFollowAFrameAfterTheItems) {
    EXPECT_FALSE(Equipment().UpgradeAvailable().Value());
    const std::string helmet = Add(1, Rare, 1).front();
    // No frame has passed since the item was added, so the badge still shows the old state; it
    // turns on after the Step.
    EXPECT_FALSE(Equipment().CanEquipNotification().Value()) << "not before the next frame";
    Step();
    EXPECT_TRUE(Equipment().CanEquipNotification().Value());
    EXPECT_TRUE(Equipment().UpgradeAvailable().Value());

    // Takes away two reasons for the badge, the unseen item and the unworn one. The third reason,
    // an upgrade that can be paid, arises only when coins and scrolls are set below.
    Item(helmet)->DismissNotification();
    Equipment().EquipItem(*Item(helmet));
    Step();
    EXPECT_FALSE(Equipment().UpgradeAvailable().Value()) << "worn, seen and nothing to pay an upgrade with";
    SetHeld(CurrencyType::Coins, 1000);
    SetHeld(CurrencyType::EquipmentScrollsHelmet, 10);
    Step();
    // The badge is visible again because of the affordable upgrade, while the stored new-item flag
    // stays false. The two are separate values: paying for an upgrade must not make an old item
    // count as new after a reload.
    EXPECT_TRUE(Item(helmet)->NotificationVisible().Value());
    EXPECT_TRUE(Equipment().UpgradeAvailable().Value());
    EXPECT_FALSE(Resolve<EquipmentSavegame>().Inventory.front().Notification) << "the new-item flag is stored";
}

TEST_F(GearTest, AFuseTurnsThreeCopiesIntoOneOfTheNextRarityAndKeepsItWorn) {
    const std::vector<std::string> copies = Add(0, Rare, 3);
    // One of the three copies is worn, so the fuse uses up an equipped item and has to put its
    // product in the slot.
    Equipment().EquipItem(*Item(copies[1]));
    Equipment().SetSlotLevel(Armor, 7);
    Step();
    auto& fuse = Resolve<EquipmentFuseModel>();
    EXPECT_TRUE(fuse.CanFuseAnyEquipment().Value());
    // With nothing selected there is nothing to fuse, and the call throws instead of returning an
    // empty transaction.
    EXPECT_THROW(fuse.Fuse(), std::logic_error);
    for (const std::string& id : copies)
        fuse.AddItem(Item(id));
    EXPECT_THROW(fuse.AddItem(Item(Add(0, Rare, 1).front())), std::logic_error) << "a fourth";

    const TransactionData made = fuse.Fuse();
    // The one rare item left is the fourth copy, which was added to the inventory before the
    // selection refused it. The three selected copies are gone.
    EXPECT_EQ(Count(0, Rare), 1);
    ASSERT_EQ(Count(0, Epic), 1);
    // The worn id has to be read again, since the fused copy's id went with it. The new item reads
    // level 7 because the slot kept its level.
    const std::string worn = Equipment().EquippedItem(Armor).Value();
    EXPECT_EQ(Item(worn)->Rarity(), Epic);
    EXPECT_EQ(Item(worn)->Level().Value(), 7);
    EXPECT_EQ(made.Payment.size(), 3u);
    ASSERT_EQ(made.Payout.size(), 1u);
    EXPECT_EQ(made.Payout.front().Level, 7);
    EXPECT_EQ(fuse.SelectedItems().Count(), 0);
    // A Mythic item is refused when it is picked, not later when Fuse is called.
    EXPECT_THROW(fuse.AddItem(Item(Add(0, Mythic, 1).front())), std::logic_error);
}

// The grid's filter follows the selection a frame late. A tap on an item of another kind in that frame reached the fuse
// model, which refuses it with an error; such items are now disabled in the frame of the pick.
TEST_F(GearTest, ATapOnAnotherKindOfItemRightAfterAPickLeavesThePickAlone) {
    Add(0, Rare, 3);
    Add(1, Great, 3);
    Play("chapter 2 \n tap equipmentButton \n tap blacksmithButton \n wait 1");
    // The place of the other tile is taken before the pick, so the second tap is aimed at a fixed
    // point whatever the pick does to that tile. No wait may come between the two taps, or the
    // filter would have caught up and the frame in question would go untested.
    const Vec2 other = Reach("tile3");
    Tap("tile0");
    EXPECT_TRUE(IsDisabled("tile3"));
    TapAt(other);
    const auto& chosen = Resolve<EquipmentFuseModel>().SelectedItems();
    ASSERT_EQ(chosen.Count(), 1);
    EXPECT_EQ(chosen[0]->Rarity(), Rare);
    Play("expect-disabled tile4");
}

// An exchange pairs any two items of one slot and rarity, but the tap held a second pick to the first one's item, as a
// fuse does: the tile looked open and a tap on it did nothing.
TEST_F(GearTest, AnExchangePairsTwoDifferentItemsOfOneSlotByTaps) {
    Add(0, Rare, 1);
    Add(6, Rare, 1);
    Add(1, Rare, 1);
    Play("chapter 2 \n tap equipmentButton \n tap blacksmithButton \n tap exchangeTab \n wait 1");
    const auto& exchange = Resolve<EquipmentExchangeModel>();
    const auto ordered = exchange.OrderedInventory();
    // Checks the setup: with two copies of the same item, the test would pass even if an exchange
    // demanded identical ones.
    ASSERT_NE(ordered.at(0).second->EquipmentId(), ordered.at(1).second->EquipmentId());
    ASSERT_EQ(ordered.at(0).second->Type(), Armor) << "tiles 0 and 1 are the armours, and tile 2 the helmet";
    ASSERT_EQ(ordered.at(1).second->Type(), Armor);
    const auto& chosen = exchange.SelectedItems();
    // After the first armour is picked, the helmet is closed, being of another slot, while the
    // second armour must still accept a tap.
    Play("tap tile0 \n expect-disabled tile2 \n tap tile1");
    EXPECT_EQ(chosen.Count(), 2);
}

TEST_F(GearTest, AutoMergeFusesEveryWholeTripleOnceInOneTransaction) {
    // Seven copies hold two whole triples with one left over, the two helmets hold none, and the
    // three Ascended items make one Mythic. That gives 2 + 0 + 1 = 3 new items.
    Add(0, Common, 7);
    Add(1, Great, 2);
    Add(2, Ascended, 3);
    int transactions = 0;
    // Declared after the counter, so it is destroyed first; its callback writes to the counter by
    // reference.
    const SerialDisposable counting(Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
        [&](const TransactionData&) { ++transactions; }));
    const ItemList made = Resolve<EquipmentFuseModel>().AutoMerge();
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(transactions, 1);
    EXPECT_EQ(Count(0, Common), 1);
    EXPECT_EQ(Count(0, Great), 2) << "new copies are not fused again in the same pass";
    EXPECT_EQ(Count(1, Great), 2);
    EXPECT_EQ(Count(2, Mythic), 1);
}

// The items that an auto-merge made are shown at the level they are worn at: their slot's, up to their rarity's cap.
TEST_F(GearTest, TheItemsMadeAreShownAtTheLevelTheyWouldBeWornAt) {
    Add(0, Common, 3);
    Add(1, Common, 3);
    // The armour's slot is set above the cap of a Great item and the helmet's below it, so one
    // tile has to show the cap and the other the slot's own level.
    Equipment().SetSlotLevel(Armor, 45);
    Equipment().SetSlotLevel(Helmet, 4);
    Play("chapter 2 \n tap equipmentButton \n tap blacksmithButton \n tap autoMergeButton \n until Continue \n wait 1");
    std::vector<std::string> shown;
    for (const RewardItemView* tile : Resolve<RewardsReceivedPanelView>().Rewards->SpawnedRewardItems())
        shown.push_back(tile->GetNode().Find("title")->Require<Label>().ShownText());
    const int greatCap = Resolve<const EquipmentConfig>().GetLevelCap(Great);
    // Guards the setup: with a cap of 45 or more, a tile that ignored the cap would show the same
    // number.
    ASSERT_LT(greatCap, 45);
    EXPECT_THAT(shown, testing::ElementsAre(std::to_string(greatCap), "4"));
}

TEST_F(GearTest, AnExchangeThatCannotBePaidChangesNothing) {
    auto& exchange = Resolve<EquipmentExchangeModel>();
    const std::vector<std::string> helmets = Add(1, Epic, 2);
    for (const std::string& id : helmets)
        exchange.AddItem(Item(id));
    // The price is read once both items are picked, so it is the price of this very pair.
    const std::int64_t price = exchange.ExchangeCost().Value().Amount;
    ASSERT_GT(price, 0);
    // One gem short is the nearest amount that must be refused. Items and gems both have to be
    // untouched afterwards.
    SetHeld(CurrencyType::Gems, price - 1);
    EXPECT_FALSE(exchange.HaveEnoughGemsToExchange().Value());
    EXPECT_THROW(exchange.Exchange(), std::logic_error);
    EXPECT_EQ(Equipment().Inventory().Count(), 2);
    EXPECT_EQ(Held(CurrencyType::Gems), price - 1);

    SetHeld(CurrencyType::Gems, price);
    EXPECT_TRUE(exchange.HaveEnoughGemsToExchange().Value());
    // The items are not picked again here, so this also shows that the refused exchange kept its
    // selection.
    const ItemList received = exchange.Exchange();
    EXPECT_EQ(Held(CurrencyType::Gems), 0);
    ASSERT_EQ(Equipment().Inventory().Count(), 1);
    const IEquipmentItemModel& made = *Equipment().Inventory().begin()->second;
    EXPECT_EQ(made.Type(), Helmet);
    EXPECT_EQ(made.Rarity(), Epic);
    // Both items paid had id 1, so the result must be a different helmet, of the same slot and
    // rarity.
    EXPECT_NE(made.EquipmentId(), 1);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_THROW(exchange.AddItem(Item(Add(1, Mythic, 1).front())), std::logic_error) << "above the highest rarity";
}

TEST_F(GearTest, RandomEquipmentBecomesItemsOfItsRarityAndSlot) {
    Play("give Other/EpicEquipment 2 \n give Other/RandomEpicRing 3");
    int epics = 0;
    int rings = 0;
    for (const auto& [id, item] : Equipment().Inventory()) {
        epics += item->Rarity() == Epic ? 1 : 0;
        rings += item->Type() == Ring ? 1 : 0;
    }
    // Two epic pieces of open slot and three epic rings make five epics. The rings are only
    // bounded from below, because the two open pieces may turn out to be rings too.
    EXPECT_EQ(epics, 5);
    EXPECT_GE(rings, 3);
}

TEST_F(GearTest, TheMainScreensStatsFollowWhatIsWornAndItsLevel) {
    // The reference is taken once and read again after each change, so it has to go on showing the
    // current value.
    const IStat& health = Resolve<IPlayerStatsModel>().Get(StatType::CharacterHealth);
    Step(2);
    const double bare = health.Value();
    const std::string armor = Add(0, Epic, 1).front();
    Equipment().EquipItem(*Item(armor));
    Step(2);
    const double worn = health.Value();
    EXPECT_GT(worn, bare);
    Equipment().SetSlotLevel(Armor, 10);
    Step(2);
    EXPECT_GT(health.Value(), worn);
    Equipment().UnequipItem(Armor);
    Step(2);
    // The slot stays at level 10 after the item is taken off, so a slot's level alone must add
    // nothing to health.
    EXPECT_NEAR(health.Value(), bare, 1e-6);
}

TEST_F(GearTest, TheOldestSavegameWithEquipmentKeepsItsItemsAndTheBestLevelOfEachSlot) {
    // Items had levels of their own when the section came in; the first release had none yet.
    constexpr int FirstWithEquipment = 3;
    Json document = VersionOneSavegameAt(FirstWithEquipment);
    Json& equipment = document["Data"]["Equipment"];
    // The key is the slot's number, 0 for armour, and the value is the instance id of the item
    // worn there.
    equipment["EquippedItems"] = ParseJson(R"({"0": "armor"})");
    // Armour and robe share the armour slot with levels 12 and 3, so the slot must take 12. The
    // helmet is alone in its slot and keeps 4.
    equipment["Inventory"] = ParseJson(R"([
        {"EquipmentId": 0, "InstanceId": "armor", "Rarity": 3, "Level": 12, "Notification": false},
        {"EquipmentId": 6, "InstanceId": "robe", "Rarity": 0, "Level": 3, "Notification": true},
        {"EquipmentId": 1, "InstanceId": "helmet", "Rarity": 1, "Level": 4, "Notification": false}])");
    ASSERT_TRUE(Resolve<ISavegameService>().Overwrite(JsonText(document)));
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    // The reload runs on over later frames, so the models may only be read once loading has ended.
    WaitUntil([this] { return !Resolve<ISceneManagementService>().Loading(); }, "the scene");
    Step(5);

    ASSERT_EQ(Equipment().Inventory().Count(), 3);
    EXPECT_EQ(Equipment().EquippedItem(Armor).Value(), "armor");
    EXPECT_EQ(Item("armor")->Rarity(), Epic);
    EXPECT_EQ(Item("armor")->Level().Value(), 12);
    EXPECT_EQ(Item("robe")->Level().Value(), 12) << "the slot keeps its best item's level";
    EXPECT_EQ(Item("helmet")->Level().Value(), 4);
    // Loads once more, to show that the merged level and the worn item last beyond the first load.
    Restart();
    EXPECT_EQ(Item("armor")->Level().Value(), 12);
    EXPECT_TRUE(Item("armor")->IsEquipped().Value());
}

TEST(GearPreview, APreviewShowsLevelOneAtItsRaritysCapAndChangesNothing) {
    EquipmentData data{.Id = 3, .Type = Boots};
    data.MainEffect.ValuesPerRarity = {{Common, 1, 0.1f}, {Legendary, 5, 0.5f}};
    DummyEquipmentItemModel preview(Legendary, data, 80);
    EXPECT_EQ(preview.Level().Value(), 1);
    EXPECT_EQ(preview.MaxLevel(), 80);
    // The Legendary entry is picked by rarity, not the first in the list, and its 5 is the value
    // at level 1. The next level's value is shown as 5 too.
    EXPECT_FLOAT_EQ(preview.GetMainEffectValue(), 5);
    EXPECT_FLOAT_EQ(preview.GetMainNextLevelValue(), 5);
    // Both calls have to be accepted and do nothing, since a preview answers the same interface as
    // an owned item but has no slot to raise.
    preview.Upgrade();
    preview.SetLevel(9);
    EXPECT_EQ(preview.Level().Value(), 1);
    EXPECT_EQ(preview.Disposer(), nullptr);
    EXPECT_FALSE(preview.NotificationVisible().Value());

    JewelData jewel;
    jewel.Effect = {StatType::CharacterHealth, StatModType::Flat, 2, 1};
    EXPECT_FLOAT_EQ(DummyJewelItemModel(jewel, 0).EffectValue().Value(), 2);
    const DummyJewelItemModel top(jewel, 10);
    EXPECT_TRUE(top.IsMaxLevel());
    // At the top level there is no next step, so the value promised for it equals the current one.
    EXPECT_FLOAT_EQ(top.GetEffectValueAtNextLevel(), top.EffectValue().Value());
}

} // namespace
} // namespace brackwold
