/*
 * Drives one run with the bot in stretches of ten seconds, taking a line of text about the game
 * after each until the run is won or lost. The lines pile up into a history whose MD5 stands in
 * the closing JSON as a fingerprint of the run. Meanwhile a frame subscription keeps the hero's
 * latest share of health from the fights. The figures are put into text while the run's models are
 * there, and only then does the bot leave through the results.
 */
#include "playtest/run/bot_run.h"

#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "game/app/pause/i_pause_service.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pause/i_pause_menu.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/bot.h"

#include <cstdio>

namespace brackwold {
namespace {

/// Seconds between two samples of the run, which are also its pictures.
constexpr int SampleSeconds = 10;
// At ten seconds a sample this allows 180 stretches. A run that ends within the last of them still
// counts, as the loop looks for an end before it looks at the time.
constexpr int PatienceSeconds = 30 * 60;

/// Two runs that differ in anything soon differ in this.
std::string Sample(Harness& game) {
    // This text goes into the hash, so a change to its wording or rounding changes the hash of
    // every run. The wave index counts from zero, hence the added one.
    const auto& level = game.Resolve<ILevelModel>();
    const Vec2 hero = game.Resolve<PlayerHeroView>().Position();
    return fmt::format("wave {} at {:.1f} s: level {}, {} kills, {} alive, health {:.0f}, at {:.2f} {:.2f}\n",
                       level.CurrentWaveIndex().Value() + 1, level.WaveTime().Value(),
                       game.Resolve<IPlayerLevelModel>().Level().Value(), level.EnemiesDefeatedCount(),
                       game.Resolve<IEnemySpawner>().SpawnedEnemies().size(),
                       game.Resolve<IPlayerHealthModel>().CurrentHealth().Value(), hero.X, hero.Y);
}

/// In a boss wave, the boss's health and place, which tell a fight that goes nowhere from a slow one.
std::string BossSample(Harness& game) {
    // Empty outside boss waves, so callers can append it unconditionally.
    if (game.Resolve<ILevelModel>().WaveType() != WaveType::Boss)
        return {};
    std::string line = fmt::format("  boss health {:.3f}", game.Resolve<IBossHealthModel>().Fraction().Value());
    for (const SpawnedEnemy& enemy : game.Resolve<IEnemySpawner>().SpawnedEnemies()) {
        if (enemy.Model->EnemyId().IsBoss())
            line += fmt::format(" at {:.2f} {:.2f}", enemy.Model->Position().X, enemy.Model->Position().Y);
    }
    return line + "\n";
}

/// What holds a run still, for a run that does not end.
std::string Holds(Harness& game) {
    const auto& level = game.Resolve<ILevelModel>();
    return fmt::format("wave in progress {}, wave cleared {}, paused {}, time scale {}, panels open {}, pause menu {}, "
                       "potions menu {}\n",
                       level.WaveInProgress(), level.IsWaveCleared().Value(), game.Resolve<IPauseService>().IsPaused(),
                       FrameLoop::Current().TimeScale(), game.Resolve<IPanelManagementService>().OpenPanels().Count(),
                       game.Resolve<IPauseMenu>().IsVisible().Value(),
                       game.Resolve<IPotionsHudPresenter>().PotionsMenuIsOpened().Value());
}

std::ptrdiff_t CountEvolutions(Harness& game) {
    return std::ranges::count_if(game.Resolve<IPowerUpsPool>().Weapons().Values(),
                                 [](const auto& weapon) { return weapon->IsEvolved().Value(); });
}

} // namespace

bool PlayAndReportRun(Harness& game, const BotRunOptions& options) {
    Bot bot(game);
    // The bonus wave after the boss may cost health that the fights left.
    float health = 0;
    // This stays subscribed while the bot leaves the run, so it must cope with a frame that has no
    // level model. With 30 of 120 health left in the last fight, it holds 0.25.
    const SerialDisposable watching(game.OnFrame().Subscribe([&] {
        const auto* level = game.TryResolve<ILevelModel>();
        if (level && level->WaveInProgress() && level->WaveType() != WaveType::CoinRush) {
            const auto& hero = game.Resolve<IPlayerHealthModel>();
            health = hero.CurrentHealth().Value() / hero.MaxHealth();
        }
    }));
    std::string history;
    for (int seconds = 0; !bot.HasWon() && !bot.HasLost(); seconds += SampleSeconds) {
        if (seconds >= PatienceSeconds)
            throw PlaytestFailure("The run does not end: " + Sample(game) + BossSample(game) + Holds(game) +
                                  game.Tree());
        bot.Play(SampleSeconds);
        // Taken whether or not anything is printed, so the verbose option does not alter what is
        // hashed. The boss's line stays out of it.
        history += Sample(game);
        if (options.IsVerbose)
            fmt::print("{}{}", Sample(game), BossSample(game));
        // Named for the end of the stretch: the first picture is 0010.png. Padding keeps the names
        // in order of time.
        if (options.Shots)
            game.SavePicture(fmt::format("{}/{:04}.png", *options.Shots, seconds + SampleSeconds));
    }

    const bool hasWon = bot.HasWon();
    const auto& level = game.Resolve<ILevelModel>();
    const std::string figures =
        fmt::format(R"("chapter": {}, "result": "{}", "wave": {}, "level": {}, "evolutions": {}, )"
                    R"("kills": {}, "seconds": {:.1f}, "health": {:.2f})",
                    level.CurrentChapter(), hasWon ? "won" : "lost", level.CurrentWaveIndex().Value() + 1,
                    game.Resolve<IPlayerLevelModel>().Level().Value(), CountEvolutions(game),
                    level.EnemiesDefeatedCount(), level.RunTime().Value(), health);
    bot.LeaveRun();
    // The error count is read after leaving, so it includes errors logged on the way out. The
    // tripled braces print one literal brace around the figures.
    fmt::print(R"({{{}, "errors": {}, "hash": "{}"}})"
               "\n",
               figures, LoggedErrorCount(), ToHex(Md5(history)));
    return hasWon;
}

} // namespace brackwold
