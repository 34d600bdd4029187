/*
 * Drives the load-out model through saving, buying, loading, overwriting, renaming and deleting,
 * and compares the live equipment, jewel and currency models with the load-outs held in the
 * savegame. A test usually dresses the player, saves, changes what is worn or owned, and then
 * loads the stored slot to see what comes back. Two tests check the load-out cards through the
 * interface, and the last starts from an old savegame whose data it fills in by hand.
 */
#include "engine/canvas/image.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/loadouts/i_loadout_model.h"
#include "game/meta/loadouts/loadout_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/persistence/version_one.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum EquipmentType;
using enum EquipmentRarity;
using testing::ElementsAre;

class LoadOutsTest : public GameTest {
protected:
    // These accessors resolve on each call and keep no reference, so a check made after a restart
    // or a scene reload asks for the current object.
    ILoadOutModel& LoadOuts() const { return Resolve<ILoadOutModel>(); }
    IEquipmentModel& Equipment() const { return Resolve<IEquipmentModel>(); }
    IJewelsModel& Jewels() const { return Resolve<IJewelsModel>(); }
    const LoadOutSavegame& Stored() const { return Resolve<LoadOutSavegame>(); }

    // Adds a new copy of the first configured item of that type and equips it. The returned id
    // names this one copy, so two calls for the same slot give two ids. A type with no configured
    // item throws, which stops the test here instead of letting it go on with an empty id.
    std::string Wear(EquipmentType slot, EquipmentRarity rarity) {
        for (const EquipmentData& item : Resolve<const EquipmentConfig>().Items) {
            if (item.Type == slot) {
                const std::string id = Equipment().AddItem(item.Id, rarity);
                Equipment().EquipItem(**Equipment().Inventory().Find(id));
                return id;
            }
        }
        throw std::logic_error("no such piece");
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const LoadOutSlot& slot : Stored().LoadOutSlots)
            names.push_back(slot.Name);
        return names;
    }

    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
};

TEST_F(LoadOutsTest, TwoSlotsAreFreeAndEachOneBoughtCostsMore) {
    // 450 gems pay for the third slot at 200 and leave 250, which is short of the 300 asked for
    // the fourth.
    Resolve<ICurrenciesPersistence>().SetAmount(450, CurrencyType::Gems);
    LoadOuts().Save();
    LoadOuts().Save();
    EXPECT_EQ(Gems(), 450);
    EXPECT_EQ(LoadOuts().PriceType().Value(), SlotPriceType::Currency);
    EXPECT_EQ(LoadOuts().SlotPrice().Value().Amount, 200);

    LoadOuts().Save();
    EXPECT_EQ(Gems(), 250);
    // Only paid slots are counted: three load-outs are stored by now, but two of them were free.
    EXPECT_EQ(Stored().PurchasedLoadOutSlots, 1);
    EXPECT_EQ(LoadOuts().SlotPrice().Value().Amount, 300);
    EXPECT_FALSE(LoadOuts().CanAfford().Value());
    LoadOuts().Save();
    EXPECT_EQ(Gems(), 250) << "an unaffordable slot is not bought";
    EXPECT_THAT(Names(), ElementsAre("Load-out 1", "Load-out 2", "Load-out 3"));
}

TEST_F(LoadOutsTest, LoadingPutsBackWhatIsStillOwnedAndEmptiesTheRest) {
    const std::string armor = Wear(Armor, Mythic);
    const std::string ring = Wear(Ring, Epic);
    const std::string kept = Jewels().AddJewel(JewelType::Health, 4);
    const std::string lost = Jewels().AddJewel(JewelType::Damage, 2);
    Jewels().EquipJewel({Armor, Epic}, **Jewels().Inventory().Find(kept));
    Jewels().EquipJewel({Armor, Mythic}, **Jewels().Inventory().Find(lost));
    LoadOuts().Save();

    // Each change sets up a different case: the armor is off but still owned, the ring and one
    // jewel are gone from the inventory, and boots are worn that the load-out never stored.
    Equipment().UnequipItem(Armor);
    Equipment().RemoveItem(ring);
    Jewels().RemoveJewel(lost);
    const std::string boots = Wear(Boots, Rare);
    LoadOuts().LoadOutModels()[0]->Load();

    EXPECT_EQ(Equipment().EquippedItem(Armor).Value(), armor);
    EXPECT_EQ(Equipment().EquippedItem(Ring).Value(), "");
    EXPECT_EQ(Equipment().EquippedItem(Boots).Value(), boots) << "the load-out had no boots to put on";
    // The rarity comes first here, while the socket key given to EquipJewel starts with the
    // equipment type.
    EXPECT_EQ(Jewels().GetSlotModel(Epic, Armor).EquippedJewelInstanceId().Value(), kept);
    EXPECT_EQ(Jewels().GetSlotModel(Mythic, Armor).EquippedJewelInstanceId().Value(), "");
}

TEST_F(LoadOutsTest, AStoredLoadOutFollowsAFuseOfItsItem) {
    const std::string worn = Wear(Armor, Rare);
    // The kind is the configured item's id, shared by all copies, unlike the instance id in worn.
    // It is read before the fuse, while the worn piece is still in the inventory.
    const int kind = (*Equipment().Inventory().Find(worn))->EquipmentId();
    LoadOuts().Save();
    auto& fuse = Resolve<EquipmentFuseModel>();
    fuse.AddItem(*Equipment().Inventory().Find(worn));
    // With the worn piece, these two make three of the same kind and rarity.
    for (int copy = 0; copy < 2; ++copy)
        fuse.AddItem(*Equipment().Inventory().Find(Equipment().AddItem(kind, Rare)));
    fuse.Fuse();

    const std::string made = Equipment().EquippedItem(Armor).Value();
    // Were the id unchanged, the checks below would pass even if the stored load-out had not
    // followed the fuse.
    ASSERT_NE(made, worn);
    EXPECT_EQ(Stored().LoadOutSlots[0].Equipment.GetValue(static_cast<int>(Armor)), made);
    // With the slot emptied first, only the load can put the fused piece back on.
    Equipment().UnequipItem(Armor);
    LoadOuts().LoadOutModels()[0]->Load();
    EXPECT_EQ(Equipment().EquippedItem(Armor).Value(), made);
}

TEST_F(LoadOutsTest, OverwriteRenameAndDeleteLastAcrossARestart) {
    for (int each = 0; each < 2; ++each)
        LoadOuts().Save();
    // The balance equals the third slot's price exactly, and that counts as affordable.
    Resolve<ICurrenciesPersistence>().SetAmount(200, CurrencyType::Gems);
    EXPECT_TRUE(LoadOuts().CanAfford().Value());
    LoadOuts().Save();
    ASSERT_EQ(LoadOuts().LoadOutModels().Count(), 3);
    const std::string armor = Wear(Armor, Epic);
    // All three saves were made before the armor was put on, so only this overwrite can bring its
    // id into the second slot.
    LoadOuts().LoadOutModels()[1]->OverwriteLoadOut();
    LoadOuts().LoadOutModels()[2]->Rename("Bosses");
    // Deleting moves the later load-outs down one place: the overwritten one goes from index 1 to
    // 0, and "Bosses" from 2 to 1.
    LoadOuts().LoadOutModels()[0]->Delete();
    ASSERT_EQ(LoadOuts().LoadOutModels().Count(), 2);
    EXPECT_EQ(LoadOuts().LoadOutModels()[1]->LoadOutSlot().Value().Name, "Bosses");

    Restart();
    EXPECT_THAT(Names(), ElementsAre("Load-out 2", "Bosses"));
    EXPECT_EQ(Stored().LoadOutSlots[0].Equipment.GetValue(static_cast<int>(Armor)), armor);
    // Deleting gives up the load-out but not the bought slot: two free and one paid make three,
    // two are in use, so the next save costs nothing.
    EXPECT_EQ(LoadOuts().PriceType().Value(), SlotPriceType::Free) << "three slots are owned";
}

// A card is drawn anew on every change of its load-out, and its empty sockets must not take the look of what it
// showed before: a rename once turned them from the rarity's colour to grey.
TEST_F(LoadOutsTest, ACardDrawnAnewKeepsTheLookOfItsSockets) {
    Play("chapter 24");
    Wear(Armor, Mythic);
    LoadOuts().Save();
    Play("tap equipmentButton \n tap jewelButton \n until orderByButton \n tap loadOutButton \n until loadOut0");
    // The node is looked up on each call, so the second reading comes from the card as it stands
    // after the rename.
    const auto socket = [this] { return Find("loadOut0/jewelSlotView1/background")->Get<Image>()->GetSprite(); };
    const Sprite* first = socket();
    LoadOuts().LoadOutModels()[0]->Rename("Bosses");
    // The new name on screen shows that the card has been redrawn before the sprites are compared.
    Play("expect Bosses");
    EXPECT_EQ(socket(), first);
}

// Once the owned slots are full, the pass's card offers its slot and leads to the pass's offer: its button stayed
// hidden, and its text spoke of a slot that had come with a pass the player never had.
TEST_F(LoadOutsTest, TheBattlePassCardOffersItsSlotAndLeadsToThePass) {
    Play("chapter 24");
    // Two saves use up both free slots.
    LoadOuts().Save();
    LoadOuts().Save();
    Play("tap equipmentButton \n tap loadOutButton \n until purchaseView \n expect The battle pass brings one more "
         "slot \n"
         "expect-no came with the battle pass \n tap purchaseView/btnPurchaseBattlePass \n expect Get the HERO PASS "
         "now!");
}

TEST_F(LoadOutsTest, ASavegameFromTheFirstReleaseKeepsItsJewelsAndLoadOuts) {
    // The first release's savegame, taken up to the version that brought load-outs, and played on until then.
    constexpr int LoadOutsCame = 40;
    Json document = VersionOneSavegameAt(LoadOutsCame);
    // This is a reference into the document, so the edits below are part of the text written by
    // Overwrite.
    Json& data = document["Data"];
    data["Jewels"]["Inventory"] =
        ParseJson(R"([{"InstanceId": "red", "JewelType": 0, "Level": 7, "Notification": false},
                                               {"InstanceId": "blue", "JewelType": 4, "Level": 2}])");
    // The red jewel is worn and the blue one is named only by the load-out, both for the same
    // socket, so loading has to replace red with blue.
    data["Jewels"]["Slots"] = ParseJson(R"([{"SlotId": {"EquipmentType": 0, "Rarity": 3}, "InstanceId": "red"}])");
    data["LoadOut"]["LoadOutSlots"] = ParseJson(R"([{"Name": "Old", "HeroId": 1, "Equipment": {},
        "Slots": [{"SlotId": {"EquipmentType": 0, "Rarity": 3}, "InstanceId": "blue"}]}])");
    ASSERT_TRUE(Resolve<ISavegameService>().Overwrite(JsonText(document)));
    // The reload comes after the overwrite so that the checks see models filled from the new
    // savegame.
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Step(10);

    ASSERT_EQ(Jewels().Inventory().Count(), 2);
    EXPECT_EQ((*Jewels().Inventory().Find("red"))->Level().Value(), 7);
    EXPECT_EQ(Jewels().GetSlotModel(Epic, Armor).EquippedJewelInstanceId().Value(), "red");
    ASSERT_EQ(LoadOuts().LoadOutModels().Count(), 1);
    EXPECT_EQ(LoadOuts().LoadOutModels()[0]->LoadOutSlot().Value().Name, "Old");
    LoadOuts().LoadOutModels()[0]->Load();
    EXPECT_EQ(Jewels().GetSlotModel(Epic, Armor).EquippedJewelInstanceId().Value(), "blue");
}

} // namespace
} // namespace brackwold
