#include "backend/social/social_documents.h"
#include "base/json/json.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/social/i_social_model.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

using namespace SocialDocuments;

/// Puts other players into the game's own service, as if they had played: `rivals COUNT CHAPTER` gives "rival-0" to
/// "rival-N" a social document each and a row on this month's board of that normal chapter, with falling scores.
void Rivals(Harness& game, CommandLine& words) {
    const int count = static_cast<int>(words.TakeNumber<int>("COUNT"));
    const int chapter = static_cast<int>(words.TakeNumber<int>("CHAPTER"));
    const DateTimeOffset now = game.Resolve<ITimeProvider>().UtcNow();
    const std::string season = fmt::format("{:04}{:02}", now.Year(), now.Month());
    const std::string environment = game.Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
    const std::string board = BoardId(season, 0, chapter);
    game.Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        if (!transaction.Document(Boards(environment), board))
            Write(
                transaction, Boards(environment), board,
                Json{
                    {"season", season}, {"mode", 0}, {"chapter", chapter}, {"createdAt", now.ToUnixTimeMilliseconds()}},
                now.ToUnixTimeMilliseconds(), season);
        for (int i = 0; i < count; ++i) {
            const std::string id = fmt::format("rival-{}", i);
            // The third writes markup into its name, which every screen shows as the text it is.
            const std::string name =
                i == 2 ? fmt::format("<size=300>Rival {}</size>", i + 1) : fmt::format("Rival {}", i + 1);
            const std::string picture = std::to_string(1 + i % 5);
            const std::int64_t score = 5000 - 20LL * i;
            Write(transaction, Social(environment), id,
                  Json{{"name", name},
                       {"picture", picture},
                       {"lastOnline", now.ToUnixTimeMilliseconds() - 3600000LL * (i + 1)},
                       {"stats",
                        {{"installationDate", now.ToUnixTimeMilliseconds() - 86400000LL * (30 + i)},
                         {"highestUnlockedChapter", chapter + i % 7},
                         {"matchesWon", 40 + i},
                         {"matchesLost", 12},
                         {"totalEnemiesKilled", 25000 + 100 * i},
                         {"favoriteWeapon", "5,,7,9"},
                         {"favoriteUtil", "1,2"}}},
                       {"battlePass",
                        {{"battlePassType", i % 3 == 0 ? 1 : 0},
                         {"currentPassStarted", 0},
                         {"currentPassShouldEnd", i % 3 == 0 ? now.ToUnixTimeMilliseconds() + 86400000LL : 0}}}});
            Write(transaction, Rows(environment, board), id,
                  Json{{"highscore", score}, {"name", name}, {"picture", picture}, {"battlePass", Json::object()}},
                  score);
        }
    });
    game.Step(2);
}

/// `rename NAME` gives the signed-in player a name, as a paid rename does but without its price, and waits until the
/// player's document holds it.
void Rename(Harness& game, CommandLine& words) {
    const std::string name = words.TakeRest("NAME");
    const ISocialModel& social = game.Resolve<ISocialModel>();
    const Task<bool> renaming = game.Resolve<ISocialModel>().UpdateName(name);
    game.WaitUntil([&] { return renaming.IsCompleted(); }, "the rename's answer");
    if (!renaming.Result())
        throw PlaytestFailure("The service did not take the name " + name);
    game.WaitUntil([&] { return Written(social.Data().Value()->Name) == name; }, "the renamed document");
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"rename", "NAME", "gives the player a name, as a paid rename does, once the service has taken it", Rename}),
    Step({"rivals", "COUNT CHAPTER", "puts other players with scores on this month's board of a chapter", Rivals}),
};

} // namespace
} // namespace brackwold
