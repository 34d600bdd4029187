#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "tests/game/online/held_calls.h"

namespace brackwold {
namespace {

/// A node that, while it is told to, holds the reads of the boards for longer than the game waits for them.
class LeaderboardOutageTest : public HeldCallsGameTest {
protected:
    LeaderboardOutageTest() : HeldCallsGameTest("board-outage", BackendFunctions::RetrieveLeaderboardFunc) {}

    std::string Place() const { return Find("ownRow/positionText")->Get<Label>()->ShownText(); }
};

// The board could not be read while the node was slow, and the panel showed the player's own row alone, placed
// nowhere. Once the node answers again, the next opening reads the board and places the player on it, rather than
// show the failed read again until something else changes.
TEST_F(LeaderboardOutageTest, ABoardThatCouldNotBeReadIsReadAgainAtTheNextOpening) {
    // The boards take the month of the node's clock.
    const DateTimeOffset now = SystemClock().UtcNow();
    Play(fmt::format("clock {:04}-{:02}-{:02}T{:02}:{:02} \n chapter 6 \n restart", now.Year(), now.Month(), now.Day(),
                     now.Hour(), now.Minute()));
    WaitForTheSignIn();
    CloseOfferPopup();
    IProgressPersistence& progress = Resolve<IProgressPersistence>();
    for (int chapter = 1; chapter <= 6; ++chapter)
        progress.TrySetBestScoreForChapter(chapter, GameMode::Normal, 4321);
    Resolve<ILeaderboardModel>().SyncLeaderBoardScores(true).Forget();
    WaitForTheNode(
        [&] {
            const BestScore* best = progress.GetBestScores(GameMode::Normal).Find(1);
            return best && best->IsSynced;
        },
        "the scores on the boards");

    Node().Hold();
    Play("tap leaderboardButton");
    WaitForTheNode([&] { return Node().Calls() == 1; }, "the read at the node");
    // Past the game's patience.
    Wait(20);
    Play("until ownRow/pointsText");
    EXPECT_EQ(Place(), "-");
    Play("key back \n wait 1");

    Node().Release();
    WaitWithTheNode(2);
    // Held for longer than the network waits, the node is out of the game's reach until it answers a question again.
    WaitForTheNode([&] { return Resolve<INetworkConnectionProvider>().IsConnected().Value(); }, "the node in reach");
    Play("tap leaderboardButton");
    WaitForTheNode([&] { return Node().Calls() == 2 && Place() == "1"; }, "the board read again");
}

} // namespace
} // namespace brackwold
