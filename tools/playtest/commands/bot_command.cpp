#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/log/log.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/command.h"
#include "playtest/run/bot.h"
#include "playtest/run/runs.h"

#include <cstdio>

namespace brackwold {
namespace {

/// Seconds between two samples of the run, which are also its pictures.
constexpr int SampleSeconds = 10;
constexpr int PatienceSeconds = 30 * 60;

/// Two runs that differ in anything soon differ in this.
std::string Sample(Harness& game) {
    const auto& level = game.Resolve<ILevelModel>();
    const Vec2 hero = game.Resolve<PlayerHeroView>().Position();
    return fmt::format("wave {} at {:.1f} s: level {}, {} kills, health {:.0f}, at {:.2f} {:.2f}\n",
                       level.CurrentWaveIndex().Value() + 1, level.WaveTime().Value(),
                       game.Resolve<IPlayerLevelModel>().Level().Value(), level.EnemiesDefeatedCount(),
                       game.Resolve<IPlayerHealthModel>().CurrentHealth().Value(), hero.X, hero.Y);
}

void PlayRun(CommandLine& arguments, const HarnessOptions& options) {
    const RunOptions run = TakeRunOptions(arguments);
    const float strength = arguments.TakeOption("--strength", 1.0f);
    const std::optional<std::string> shots = arguments.TakeOption("--shots");
    const bool isVerbose = arguments.TakeFlag("--verbose");
    arguments.RequireEnd();

    Harness game(options);
    StartRun(game, run);
    StrengthenHero(game, strength);
    Bot bot(game);
    std::string history;
    for (int seconds = 0; !bot.HasWon() && !bot.HasLost(); seconds += SampleSeconds) {
        if (seconds >= PatienceSeconds)
            throw PlaytestFailure("The run does not end: " + Sample(game) + game.Tree());
        bot.Play(SampleSeconds);
        history += Sample(game);
        if (isVerbose)
            fmt::print("{}", Sample(game));
        if (shots)
            game.SavePicture(fmt::format("{}/{:04}.png", *shots, seconds + SampleSeconds));
    }

    const auto& level = game.Resolve<ILevelModel>();
    const std::string figures = fmt::format(
        R"("result": "{}", "wave": {}, "level": {}, "kills": {}, "seconds": {:.1f})", bot.HasWon() ? "won" : "lost",
        level.CurrentWaveIndex().Value() + 1, game.Resolve<IPlayerLevelModel>().Level().Value(),
        level.EnemiesDefeatedCount(), level.RunTime().Value());
    bot.LeaveRun();
    fmt::print(R"({{{}, "errors": {}, "hash": "{}"}})"
               "\n",
               figures, LoggedErrorCount(), ToHex(Md5(history)));
}

const Registered<Command>
    BotCommand({"bot", "--chapter N [--hero NAME] [--hard] [--wave N] [--strength X] [--shots DIR] [--verbose]",
                "plays a run through the joystick and the panels", PlayRun});

} // namespace

} // namespace brackwold
