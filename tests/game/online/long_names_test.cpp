#include "engine/canvas/canvas_system.h"
#include "engine/canvas/widget.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/missions/guild_leaderboard_panel.h"
#include "game/online/guilds/missions/guild_mission_info_panel.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/reading.h"
#include "playtest/run/boss_event_board.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <functional>

namespace brackwold {
namespace {

/// The longest name that a rename takes, in the widest letter, with no space to break it at.
const std::string LongestName(24, 'W');
/// A guild's, which the founder writes with the same rule.
const std::string LongestGuildName(18, 'W');
constexpr std::string_view Ellipsis = "\u2026";

/// A player of chapter 21, signed in under a name of his own: the boards, the boss event and the profile are open to
/// him.
class LongNamesTest : public GameTest {
protected:
    void SetUp() override { Play("chapter 21 \n signed-in"); }

    void Rename(const std::string& name) { Play("rename " + name); }

    /// Where a name is shown: the label, the box that it must stay inside, and the lines that it may take there.
    struct Place {
        const char* What;
        std::function<void(LongNamesTest&)> Open;
        const char* LabelNode;
        const char* Frame;
        int Lines;
        /// The panels to close on the way back to the main screen.
        int Panels = 1;
    };

    static std::vector<Place> OwnNamePlaces() {
        return {
            {"the main screen's badge", [](LongNamesTest&) {}, "profileBadge/nameText", "", 1, 0},
            {"a chapter's board",
             [](LongNamesTest& test) { test.Play("tap leaderboardButton \n until ownRow/pointsText"); },
             "ownRow/nameText", "ownRow", 2},
            {"the league event's board",
             [](LongNamesTest& test) {
                 test.Resolve<ILeaderboardPanelTrigger>().Show(LeaderboardType::TimeLimitedEvent);
                 test.Play("until ownRow/pointsText");
             },
             "ownRow/nameText", "ownRow", 2},
            {"the boss event's board", [](LongNamesTest& test) { OpenBossEventBoard(test, 10); },
             "playerFooterInfo/name", "playerFooterInfo", 1, 2},
            {"the profile",
             [](LongNamesTest& test) {
                 test.Resolve<IPlayerProfileTrigger>().OpenPlayer(test.Resolve<ISocialModel>().UserId());
                 test.Play("until renameButton");
             },
             "profile_panel/nameText", "profile_panel/content", 1},
        };
    }

    const Label& LabelAt(const Place& place) const {
        const Node* node = Find(place.LabelNode);
        if (!node)
            throw std::runtime_error(std::string(place.LabelNode) + " is not on the screen");
        return *node->Get<Label>();
    }

    /// Each place opened in turn from the main screen, and looked at once it has come to rest.
    void Visit(const std::function<void(const Place&, const Label&)>& look) {
        for (const Place& place : OwnNamePlaces()) {
            place.Open(*this);
            Play("wait 1");
            look(place, LabelAt(place));
            for (int panel = 0; panel < place.Panels; ++panel)
                Play("key back \n wait 1");
        }
    }
};

// A name of the longest kind stays on the lines of its place, inside it, at a readable size, and ends in an ellipsis
// where it is cut; a shorter one, or one with spaces that fits, shows whole as before.
TEST_F(LongNamesTest, ALongNameStaysOnItsLinesAndEndsInAnEllipsis) {
    Rename(LongestName);
    Visit([&](const Place& place, const Label& label) {
        SCOPED_TRACE(place.What);
        EXPECT_LE(label.LineCount(), place.Lines);
        EXPECT_FALSE(label.IsOverflowing()) << "shrunk past reading, at " << label.ShownFontSize();
        const std::string shown = label.ShownText();
        EXPECT_TRUE(shown.ends_with(Ellipsis)) << shown;
        EXPECT_TRUE(LongestName.starts_with(shown.substr(0, shown.size() - Ellipsis.size()))) << shown;
        if (*place.Frame != 0) {
            const Rect frame = Widget::Of(*Find(place.Frame)).WorldRect();
            const Rect text = Widget::Of(label.GetNode()).WorldRect();
            EXPECT_TRUE(frame.Contains(text.Min) && frame.Contains(text.Max)) << "out of " << place.Frame;
        }
    });
}

// Wherever a guild's panels show its name or its members', the longest of each keeps to its lines, readable, and ends
// in an ellipsis where it is cut. A guild's name is cut before its tag, which tells it from guilds of like names.
TEST_F(LongNamesTest, AGuildsAndItsMembersLongNamesKeepToTheirLines) {
    Rename(LongestName);
    Play("found-guild " + LongestGuildName + " \n wait 3");
    IGuildModel& guilds = Resolve<IGuildModel>();
    const std::string tag = "#" + std::to_string(guilds.CurrentGuild().Value().GuildInfo->Tag);
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"the guild's details", [&] { guilds.ShowGuildInfo(guilds.CurrentGuild().Value().GuildId); }},
        {"the guild's panel", [&] { Play("tap guildButton \n until chatView/header"); }},
        {"the guilds' ranking", [&] { Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>(); }},
        {"the mission's members", [&] { Resolve<IPanelManagementService>().Open<GuildMissionInfoPanelView>(); }},
    };
    for (const auto& [what, open] : screens) {
        SCOPED_TRACE(what);
        open();
        Play("wait 2");
        int names = 0;
        for (const ReadText& read : ReadScreen(Resolve<CanvasSystem>())) {
            if (!read.Text.starts_with(LongestGuildName.substr(0, 8)))
                continue;
            ++names;
            EXPECT_LE(read.Lines, 2) << read.Text;
            EXPECT_FALSE(read.Source->IsOverflowing()) << read.Text << " at " << read.Source->ShownFontSize();
            const bool isCut = read.Text.find(Ellipsis) != std::string::npos;
            EXPECT_TRUE(isCut || StripRichText(read.Source->Text()) == read.Text) << read.Text;
            // The guild's name, with its tag; its members' names have none.
            if (read.Source->Text().find('#') != std::string::npos)
                EXPECT_NE(read.Text.find(isCut ? std::string(Ellipsis) + tag : tag), std::string::npos) << read.Text;
        }
        EXPECT_GT(names, 0);
        Play("key back \n wait 1");
    }
}

TEST_F(LongNamesTest, ANameThatFitsShowsWhole) {
    Rename("Zed");
    Visit([&](const Place& place, const Label& label) {
        SCOPED_TRACE(place.What);
        EXPECT_EQ(label.ShownText(), "Zed");
        EXPECT_EQ(label.LineCount(), 1);
    });
    // A long name with spaces takes the lines of a board's row that it needs, at its own size.
    Rename("Bram of the Far Marshes");
    Visit([&](const Place& place, const Label& label) {
        if (place.Lines < 2)
            return;
        SCOPED_TRACE(place.What);
        EXPECT_EQ(label.ShownText(), "Bram of the Far Marshes");
        EXPECT_LE(label.LineCount(), 2);
        EXPECT_EQ(label.ShownFontSize(), label.FontSize());
    });
}

// A member's row gives the name its width, with the figures beside the rank under it: a long name with spaces shows
// whole there.
TEST_F(LongNamesTest, AMembersRowShowsALongNameWithSpacesWhole) {
    const std::string name = "Bram of the Far Marshes";
    Rename(name);
    Play("found-guild Owls \n wait 3");
    IGuildModel& guilds = Resolve<IGuildModel>();
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"the guild's details", [&] { guilds.ShowGuildInfo(guilds.CurrentGuild().Value().GuildId); }},
        {"the mission's members", [&] { Resolve<IPanelManagementService>().Open<GuildMissionInfoPanelView>(); }},
    };
    for (const auto& [what, open] : screens) {
        SCOPED_TRACE(what);
        open();
        Play("wait 2");
        const std::vector<ReadText> texts = ReadScreen(Resolve<CanvasSystem>());
        // The row's label, not the main screen's badge beneath the panel.
        const auto row = std::ranges::find_if(texts, [&](const ReadText& read) {
            return read.Source->Text() == name && read.Source->GetNode().Name() == "name";
        });
        ASSERT_NE(row, texts.end());
        EXPECT_EQ(row->Text, name);
        EXPECT_FALSE(row->Source->IsOverflowing());
        Play("key back \n wait 1");
    }
}

} // namespace
} // namespace brackwold
