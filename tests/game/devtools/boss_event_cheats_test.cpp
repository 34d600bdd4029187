// The boss event's cheats that reach into the service's shared records, through its developers' function on the
// embedded service.
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr const char* Category = "Boss-Event";

class BossEventCheatsTest : public OverlayTest {
protected:
    /// Signed in at a chapter that opens the boss event, and placed in a group as its panel does.
    std::string JoinedBossEvent() {
        Play("chapter 21 \n give Heroes/Knight 1 \n signed-in");
        Resolve<IPanelManagementService>().Open<BossEventPanelView>();
        Play("wait 2");
        return Resolve<IBossEventFeatureModel>().CurrentId().Value();
    }

    IBossEventFeaturePersistence& Progress() const { return Resolve<IBossEventFeaturePersistence>(); }

    /// The player's points in a group, as the service keeps them; none when he is not in it.
    std::optional<std::int64_t> PointsIn(const std::string& groupId) {
        std::optional<std::string> text;
        Resolve<CloudSdkService>().Store().Read(
            [&](IStoreTransaction& transaction) { text = transaction.Document("development-boss_dungeon", groupId); });
        const std::string userId = Resolve<ISocialModel>().UserId();
        for (const Json& member : text ? ParseJson(*text)["members"] : Json::array())
            if (member.value("uid", "") == userId)
                return member.value("highscore", std::int64_t{0});
        return std::nullopt;
    }

    /// Presses an option of the category, opening it first after a scene that a cheat loaded.
    void Press(const std::string& label) {
        if (!Option(Category, label))
            Open(Category);
        Run(Category, label);
        Play("wait 2");
    }
};

TEST_F(BossEventCheatsTest, TheBossEventsScoreClearsAndItsLeagueMovesOnTheService) {
    const std::string eventId = JoinedBossEvent();
    ASSERT_FALSE(eventId.empty());
    const std::string first = Progress().TryGetSavegame(eventId)->GroupId;
    ASSERT_FALSE(first.empty());

    Press("RegisterPoints");
    EXPECT_GT(PointsIn(first).value_or(0), 0);
    Progress().TryGetSavegame(eventId)->BestScore = 777;
    Press("ClearScore");
    EXPECT_EQ(PointsIn(first), 0);
    EXPECT_EQ(Progress().TryGetSavegame(eventId)->BestScore, 0);

    // The league is held within the schedule's; the move places the player in a group of the new one at once.
    if (!Option(Category, "League"))
        Open(Category);
    Option(Category, "League")->Set(CheatValue(std::int64_t{99}));
    EXPECT_EQ(Value<std::int64_t>(Category, "League"), 4);
    Option(Category, "League")->Set(CheatValue(std::int64_t{3}));
    Press("SetLeague");
    EXPECT_EQ(Progress().CurrentLeague().Value(), 3);
    const std::string moved = Progress().TryGetSavegame(eventId)->GroupId;
    EXPECT_NE(moved.find("-L3-"), std::string::npos) << moved;
    EXPECT_FALSE(PointsIn(first).has_value());
    EXPECT_EQ(PointsIn(moved), 0);
}

} // namespace
} // namespace brackwold
