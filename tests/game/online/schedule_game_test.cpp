#include "engine/device/preference_store.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

// The offer list takes its schedule from the operators' entry, and keeps the last bundle for the next launch. The
// game's own service holds an endless list from the first launch; on 10 June 2026 its second event waits in its gap.
class ScheduleGameTest : public GameTest {
protected:
    ScheduleGameTest() { Play("chapter 3 \n wait 2"); }

    const std::string& ListId() const { return Resolve<IOfferListModel>().Id(); }
};

TEST_F(ScheduleGameTest, ABrokenBundleKeepsTheScheduleInForceAndTheNextOneHoldsAcrossARestart) {
    EXPECT_EQ(ListId(), "offer-list-3");

    // The script stops at the error that it logs.
    EXPECT_THROW(Play("schedule offer-list offer_list_broken.json \n wait 1"), PlaytestFailure);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to load OfferListScheduleConfig")));
    EXPECT_EQ(ListId(), "offer-list-3");

    Play("schedule offer-list offer_list_single.json \n wait 1");
    EXPECT_EQ(ListId(), "summer-list");
    EXPECT_TRUE(Resolve<IOfferListModel>().IsActive().Value());

    Restart();
    Play("until playButton");
    EXPECT_EQ(ListId(), "summer-list");

    Play("wait 2 \n schedule offer-list off \n wait 1");
    EXPECT_EQ(ListId(), "");
    EXPECT_FALSE(Resolve<IOfferListModel>().IsActive().Value());
}

TEST_F(ScheduleGameTest, AnUnreadableKeptEntryCountsAsNoneAtTheNextLaunch) {
    Play("schedule offer-list offer_list_single.json \n wait 1");
    ASSERT_EQ(ListId(), "summer-list");

    Quit();
    PreferenceStore stored(Files(), Phone().Clock);
    stored.SetString("OfferList.Schedule", R"({"Uri": "bundles/)");
    stored.Save();
    Launch();
    // The live entry comes again, and its bundle with it.
    Play("until playButton \n wait 1");
    EXPECT_EQ(ListId(), "summer-list");
}

} // namespace
} // namespace brackwold
