// The guild missions' cheats that reach into the service's shared records, through its developers' function on the
// embedded service.
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/social/i_social_model.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr const char* Guilds = "Guilds";

class GuildCheatsTest : public OverlayTest {
protected:
    // Resolved at each call, so no reference is kept across the restart that begins the test.
    IGuildMissionModel& Mission() { return Resolve<IGuildMissionModel>(); }

    /// The mission's record as the service keeps it.
    Json Progress(const std::string& missionId) {
        // The record lies under the guild's id, so the player must be in a guild before this is
        // called.
        const std::string guildId = Resolve<IGuildModel>().CurrentGuild().Value().GuildId;
        std::optional<std::string> text;
        Resolve<CloudSdkService>().Store().Read([&](IStoreTransaction& transaction) {
            text = transaction.Document("development-guilds/" + guildId + "/guildMissions", missionId);
        });
        // A missing record becomes a null value, which holds no contributions and does not equal 0
        // points.
        return text ? ParseJson(*text) : Json();
    }

    void Press(const std::string& label, const std::string& category) {
        // Opens the category only when the option is not there yet.
        if (!Option(category, label))
            Open(category);
        Run(category, label);
        // The call to the service needs time before its record can be read back.
        Play("wait 2");
    }
};

TEST_F(GuildCheatsTest, AGuildMissionsPointsAreAddedAndTakenBackOnTheService) {
    Play("chapter 9 \n restart \n wait 2 \n found-guild Wolves");
    // The mission's id is read only once the mission is loaded and active.
    WaitUntil([this] { return Mission().Initialized().Value() && Mission().IsActive().Value(); }, "the mission");
    const std::string missionId = Mission().Id().Value();
    const std::string userId = Resolve<ISocialModel>().UserId();
    Press("RegisterGuildMissionRun", Guilds);
    // Registering a run leaves three contributions, and the next cheat adds a fourth.
    ASSERT_EQ(Progress(missionId)["memberContributions"][userId].size(), 3u);
    const int registered = Progress(missionId)["guildMissionPoints"].get<int>();

    Press("AddGuildMissionContributions", Guilds);
    const Json added = Progress(missionId);
    ASSERT_EQ(added["memberContributions"][userId].size(), 4u);
    // The points added vary, so only their range is checked, and the total is compared with what
    // was registered before.
    const int points = added["guildMissionPoints"].get<int>() - registered;
    EXPECT_GE(points, 5000);
    EXPECT_LE(points, 9999);
    // The game's own view of the points follows the stored record with a delay, so it is waited
    // for.
    WaitUntil([&] { return Mission().EventXp().Value() == registered + points; }, "the mission's new points");

    Press("ClearGuildMissionContributions", Guilds);
    EXPECT_FALSE(Progress(missionId)["memberContributions"].contains(userId));
    // The player is the only contributor, so taking back his share, the registered run included,
    // leaves the mission at 0.
    EXPECT_EQ(Progress(missionId)["guildMissionPoints"], 0);
    WaitUntil([&] { return Mission().EventXp().Value() == 0; }, "the mission's points taken back");
}

} // namespace
} // namespace brackwold
