#include "engine/text/label.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/jewels/panels/jeweler_panel_view.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/meta/rewards/tiles/reward_list_panels.h"
#include "game/run/player/i_player_stats_model.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <cstddef>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum EquipmentType;
using enum EquipmentRarity;
using testing::ElementsAre;

class JewelsTest : public GameTest {
protected:
    JewelsTest() {
        for (int chapter = Resolve<IProgressPersistence>().Normal().CurrentChapter().Value(); chapter < 14; ++chapter)
            Resolve<IProgressPersistence>().Normal().IncrementCurrentChapter();
        _transactions = Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([this](const auto& done) {
            if (done.Source == TransactionSource::JewelMerge)
                _merges.push_back(static_cast<int>(done.Payout.size()));
        });
    }
    ~JewelsTest() override { _transactions.Dispose(); }

    IJewelsModel& Jewels() const { return Resolve<IJewelsModel>(); }
    IJewelMergeModel& MergeModel() const { return Resolve<IJewelMergeModel>(); }
    std::shared_ptr<IJewelItemModel> Jewel(const std::string& id) const { return *Jewels().Inventory().Find(id); }

    std::vector<std::string> Add(JewelType type, int level, int count) {
        std::vector<std::string> ids;
        ids.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int each = 0; each < count; ++each)
            ids.push_back(Jewels().AddJewel(type, level));
        return ids;
    }

    /// Opens the sockets of a slot up to the rarity.
    void Wear(EquipmentType slot, EquipmentRarity rarity) {
        IEquipmentModel& equipment = Resolve<IEquipmentModel>();
        for (const EquipmentData& item : Resolve<const EquipmentConfig>().Items) {
            if (item.Type == slot) {
                equipment.EquipItem(**equipment.Inventory().Find(equipment.AddItem(item.Id, rarity)));
                return;
            }
        }
    }

    ItemList BulkMerge(JewelerBulkMergeRequestData request, std::set<int> levels) {
        Task<ItemList> merging = MergeModel().BulkMerge(request, std::move(levels));
        WaitUntil([&merging] { return merging.IsCompleted(); }, "the bulk merge");
        return merging.Result();
    }

    /// The levels of the jewels owned, in the order of the inventory.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& [id, jewel] : Jewels().Inventory())
            levels.push_back(jewel->Level().Value());
        return levels;
    }

    /// The number of merges in each transaction published so far.
    std::vector<int> _merges;

private:
    Disposable _transactions;
};

const JewelerBulkMergeRequestData All{JewelerBulkMergeRequestType::MergeAll, JewelType::Health, "", ""};

TEST_F(JewelsTest, BulkMergeReceivesEveryJewelItMadeThatWasNotMergedAgain) {
    Add(JewelType::Damage, 1, 6);
    const ItemList received = BulkMerge(All, {1, 2, 3, 4, 5});

    // Three level-2 jewels, then two of them merged into a level-3 one: the third level-2 jewel is received too.
    std::vector<int> levels;
    for (const ItemDto& item : received)
        levels.push_back(item.Level);
    EXPECT_THAT(levels, ElementsAre(2, 3));
    EXPECT_THAT(Levels(), ElementsAre(2, 3));
    EXPECT_THAT(_merges, ElementsAre(3, 1));
}

// What a bulk merge made is shown with its level where other rewards show their amount: every tile said 1.
TEST_F(JewelsTest, TheMergedJewelsAreShownWithTheirLevels) {
    Add(JewelType::Damage, 3, 2);
    Add(JewelType::Health, 1, 4);
    Play("chapter 14 \n tap equipmentButton \n tap jewelerButton \n until bulkMergeButton \n tap bulkMergeButton \n"
         "tap level1/levelToggle \n tap level3/levelToggle \n tap dialog/mergeButton \n until Continue \n wait 1");
    std::vector<std::string> shown;
    for (const RewardItemView* tile : Resolve<RewardsReceivedPanelView>().Rewards->SpawnedRewardItems())
        shown.push_back(tile->GetNode().Find("title")->Require<Label>().ShownText());
    EXPECT_THAT(shown, ElementsAre("4", "2", "2"));
}

TEST_F(JewelsTest, BulkMergePublishesATransactionForEveryFiveMergesAndLeavesWornJewelsAlone) {
    Wear(Armor, Epic);
    const std::vector<std::string> ids = Add(JewelType::Area, 1, 23);
    Jewels().EquipJewel({Armor, Epic}, *Jewel(ids.back()));
    Add(JewelType::Health, 6, 2);

    BulkMerge(All, {1});
    EXPECT_THAT(_merges, ElementsAre(5, 5, 1));
    EXPECT_TRUE(Jewel(ids.back())->IsEquipped().Value());
    EXPECT_EQ(std::ranges::count(Levels(), 6), 2) << "a level that was not asked for";
    EXPECT_EQ(std::ranges::count(Levels(), 2), 11);
}

TEST_F(JewelsTest, AMergeTakesTheLaterSocketAndARefusedChoiceChangesNothing) {
    Wear(Armor, Mythic);
    const std::vector<std::string> ids = Add(JewelType::Health, 3, 2);
    const std::string maxed = Add(JewelType::Health, 10, 1).front();
    const std::string other = Add(JewelType::Damage, 3, 1).front();
    Jewels().EquipJewel({Armor, Epic}, *Jewel(ids[0]));
    Jewels().EquipJewel({Armor, Legendary}, *Jewel(ids[1]));

    IJewelMergeModel& merge = MergeModel();
    EXPECT_THROW(merge.AddItem(Jewel(maxed)), std::runtime_error);
    merge.AddItem(Jewel(ids[0]));
    const struct {
        std::string Id;
        std::string Message;
    } refusals[] = {{ids[0], "Item already selected"}, {other, "Cannot fuse items of different types"}};
    for (const auto& [id, message] : refusals) {
        try {
            merge.AddItem(Jewel(id));
            ADD_FAILURE() << "took " << message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_THROW(merge.Merge(false), std::logic_error) << "one jewel";
    EXPECT_EQ(Jewels().Inventory().Count(), 4);

    merge.AddItem(Jewel(ids[1]));
    EXPECT_THROW(merge.AddItem(Jewel(ids[0])), std::logic_error) << "a third";
    merge.Merge(false);
    const auto& sockets = Jewels().JewelsSlots();
    EXPECT_EQ(sockets.GetValue({Armor, Epic})->EquippedJewelInstanceId().Value(), "");
    const std::string made = sockets.GetValue({Armor, Legendary})->EquippedJewelInstanceId().Value();
    EXPECT_EQ(Jewel(made)->Level().Value(), 4);
    EXPECT_THAT(_merges, ElementsAre(1));
}

TEST_F(JewelsTest, MergeFlagsCountOnlyUnwornTwins) {
    Wear(Ring, Epic);
    const std::vector<std::string> pair = Add(JewelType::Cooldown, 2, 2);
    Jewels().EquipJewel({Ring, Epic}, *Jewel(pair[0]));
    Step(2);
    EXPECT_FALSE(Jewel(pair[0])->CanMerge().Value());
    EXPECT_FALSE(MergeModel().CanBulkMergeJewels().Value());

    const std::string third = Add(JewelType::Cooldown, 2, 1).front();
    Step(2);
    EXPECT_TRUE(Jewel(pair[0])->CanMerge().Value());
    EXPECT_FALSE(Jewel(pair[0])->CanBulkMerge().Value()) << "worn";
    EXPECT_TRUE(Jewel(third)->CanBulkMerge().Value());
    EXPECT_TRUE(MergeModel().CanMergeAnyJewels().Value());
}

TEST_F(JewelsTest, OneUniqueJewelOfAKindAtATimeAndWornJewelsReachTheStats) {
    Wear(Helmet, Mythic);
    const std::vector<std::string> unique = Add(JewelType::Vulnerable, 1, 2);
    const std::string plain = Add(JewelType::Health, 5, 1).front();
    const double health = Resolve<IPlayerStatsModel>().Get(StatType::CharacterHealth).Value();

    Jewels().EquipJewel({Helmet, Epic}, *Jewel(unique[0]));
    Jewels().EquipJewel({Helmet, Mythic}, *Jewel(plain));
    EXPECT_FALSE(Jewel(unique[0])->IsSelectable().Value());
    EXPECT_FALSE(Jewel(unique[1])->IsSelectable().Value());
    EXPECT_TRUE(Jewel(plain)->IsSelectable().Value());
    Step(2);
    EXPECT_GT(Resolve<IPlayerStatsModel>().Get(StatType::CharacterHealth).Value(), health);

    Jewels().UnequipJewel(*Jewel(unique[0]));
    EXPECT_TRUE(Jewel(unique[1])->IsSelectable().Value());
}

// Once asked, the model keeps its count of twins through every change of the inventory rather than counting it again:
// an added or removed twin, a merge and a bulk merge each leave it as a fresh count would.
TEST_F(JewelsTest, TwinsAreKeptUpToDateThroughEveryChangeOfTheInventory) {
    const auto hasTwin = [this](const std::string& id) {
        return MergeModel().IsSelectableAndVisible(true, *Jewel(id)).first;
    };
    const std::string single = Add(JewelType::Damage, 3, 1).front();
    EXPECT_FALSE(hasTwin(single));
    const std::string twin = Add(JewelType::Damage, 3, 1).front();
    EXPECT_TRUE(hasTwin(single)) << "a twin added";
    Jewels().RemoveJewel(twin);
    EXPECT_FALSE(hasTwin(single)) << "a twin removed";

    const std::vector<std::string> pair = Add(JewelType::Damage, 2, 2);
    EXPECT_TRUE(hasTwin(pair[0]));
    MergeModel().AddItem(Jewel(pair[0]));
    MergeModel().AddItem(Jewel(pair[1]));
    MergeModel().Merge(false);
    EXPECT_TRUE(hasTwin(single)) << "the merge made a second jewel of level 3";

    const std::vector<std::string> four = Add(JewelType::Health, 1, 4);
    EXPECT_TRUE(hasTwin(four[0]));
    const ItemList made = BulkMerge({JewelerBulkMergeRequestType::MergeAll, JewelType::Health, {}, {}}, {1});
    ASSERT_EQ(made.size(), 2U);
    int healthOfLevelTwo = 0;
    for (const auto& [id, jewel] : Jewels().Inventory()) {
        if (jewel->JewelType() == JewelType::Health) {
            EXPECT_EQ(jewel->Level().Value(), 2);
            EXPECT_TRUE(hasTwin(id));
            ++healthOfLevelTwo;
        }
    }
    EXPECT_EQ(healthOfLevelTwo, 2);
    EXPECT_TRUE(hasTwin(single)) << "other kinds are left as they were";
}

// The merge removes the pair and empties the choice in the frame of the tap: the page shows what is left at once, with
// only the jewels that have a twin open to a new choice, and never a merged jewel for a frame.
TEST_F(JewelsTest, TheJewelersPageFollowsAMergeInTheFrameOfTheTap) {
    Add(JewelType::Health, 2, 3);
    Add(JewelType::Damage, 1, 2);
    Play("chapter 14 \n tap equipmentButton \n tap jewelButton \n tap jewelerButton \n until mergeButton");
    Play("tap jewelerTile0 \n wait 0.2 \n tap jewelerTile1 \n wait 0.2 \n tap mergeButton");
    const auto page = [this] {
        std::vector<std::pair<std::string, bool>> tiles;
        for (int place = 0; place < 5; ++place) {
            if (Node* tile = Find(fmt::format("jewelerTile{}", place)))
                tiles.emplace_back(tile->Find("level")->Require<Label>().ShownText(), Widget::Of(*tile).Interactable());
        }
        return tiles;
    };
    const std::vector<std::pair<std::string, bool>> left{{"2", true}, {"2", true}, {"2", true}, {"2", false}};
    EXPECT_EQ(page(), left);
    Step();
    EXPECT_EQ(page(), left);
}

// A tile worked out whether it could be picked when the filter or the inventory changed, and the filter follows a pick
// a frame late: a jewel of another kind tapped right after a pick reached the merge model, which refused it with an
// error. The tile is greyed in the frame of the pick, and taking the pick back opens the others again.
TEST_F(JewelsTest, AJewelOfAnotherKindIsClosedToAPickInTheFrameOfThePick) {
    Add(JewelType::Health, 3, 2);
    Add(JewelType::Damage, 2, 2);
    Play("chapter 14 \n tap equipmentButton \n tap jewelerButton \n until jewelerTile3");
    const Vec2 first = Reach("jewelerTile0");
    const Vec2 other = Reach("jewelerTile2");
    ASSERT_FALSE(IsDisabled("jewelerTile2"));
    TapAt(first);
    EXPECT_TRUE(IsDisabled("jewelerTile2"));
    TapAt(other);
    const auto& chosen = MergeModel().SelectedItems();
    ASSERT_EQ(chosen.Count(), 1);
    const JewelType kind = chosen[0]->JewelType();
    EXPECT_FALSE(IsDisabled("jewelerTile1")) << "its twin";

    TapAt(first);
    EXPECT_EQ(chosen.Count(), 0);
    Tap("jewelerTile2");
    ASSERT_EQ(chosen.Count(), 1);
    EXPECT_NE(chosen[0]->JewelType(), kind);
}

// The shop over the jewels panel shows a set's item in its dialog, whose sockets are that dialog's own. One tapped
// there took part in quick assign, and the next showing of the dialog freed it while it was still chosen: a jewel
// tapped then was set into a socket that was gone.
TEST_F(JewelsTest, ASocketOfAnItemsDialogLeadsToTheJewelsPanelAndChoosesNothing) {
    const std::string jewel = Add(JewelType::Health, 1, 1).front();
    Play("chapter 14 \n restart \n close-offer-popup \n tap equipmentButton \n tap jewelButton \n tap shopButton \n"
         "tap full_set_package/setItemViews/Image \n tap dialog_panel/socket_amulet_epic/canvasGroup/button \n"
         "until-gone dialog_panel \n until-gone shop_panel \n expect Quick set");
    const IJewelAssignmentModel& assignment = Resolve<IJewelAssignmentModel>();
    EXPECT_FALSE(assignment.IsEnabled());
    EXPECT_EQ(assignment.SelectedSlot().Value(), nullptr);
    Play("tap orderByButton \n tap jewel_health_1 \n until equipBtn");
    EXPECT_FALSE(Jewel(jewel)->IsEquipped().Value());
}

// A shop's set shows its jewels on the info panel, whose tile is an inventory tile. With quick assign on, a tap on that
// tile chose the shown jewel, which nobody owns, and the next socket tapped on the jewels panel was to take it: the
// jewels model refused a jewel with no id, with a logged error.
TEST_F(JewelsTest, AJewelThatAShopShowsIsNeverChosenForASocket) {
    Wear(Armor, Epic);
    Play("chapter 14 \n restart \n close-offer-popup \n tap equipmentButton \n tap jewelButton \n"
         "tap quickAssignToggle \n tap shopButton \n tap jewel_set_package/Column/setItemViews/Image \n until "
         "info_panel \n wait 1");
    const JewelInfoPanelView& info = Resolve<JewelInfoPanelView>();
    ASSERT_FALSE(info.EquipBtn->IsActive()) << "a preview";
    Tap(info.SlotView->GetNode().Name());
    const IJewelAssignmentModel& assignment = Resolve<IJewelAssignmentModel>();
    EXPECT_EQ(assignment.SelectedJewel().Value(), nullptr);
    Play("key back \n until-gone info_panel \n key back \n until-gone shop_panel \n wait 0.5");
    // A jewel chosen turns the panel to its sockets.
    if (ShowsInSight("Show sockets"))
        Tap("orderByButton");
    Play("tap socket_armor_epic/canvasGroup/button \n wait 0.5");
    EXPECT_EQ(Jewels().JewelsSlots().GetValue({Armor, Epic})->EquippedJewelInstanceId().Value(), "");
}

} // namespace
} // namespace brackwold
