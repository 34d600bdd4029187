/*
 * Plays a chain of runs from a new savegame and prints how the player's progress and purse
 * develop. PlayCareer owns the game and a Career that lives across the runs; after a run it counts
 * the try under its chapter, and PrintSpending reads the current levels and currencies from the
 * game's models. The loop ends at the run limit or once the wanted chapter is won, and PrintTries
 * then lays out the counts.
 */
#include "engine/device/command_line.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "playtest/core/command.h"
#include "playtest/run/career.h"

#include <limits>

namespace brackwold {
namespace {

/// What was bought after a run, by kind, and what the player has and holds then.
void PrintSpending(Harness& game, const Career& career) {
    // Each kind brings its own leading comma, so a career without purchases prints a plain 'bought
    // 0;'.
    std::string bought;
    for (const auto& [kind, count] : career.Bought())
        bought += fmt::format(", {} {}", count, kind);
    auto& purse = game.Resolve<ICurrenciesPersistence>();
    const IHeroModel& hero = game.Resolve<IHeroFeatureModel>().GetSelectedHero();
    const auto& equipment = game.Resolve<IEquipmentModel>();
    fmt::print("bought {}{}; talent level {}, hero level {} rank {} promotion {}, {} heroes, gear level {}; "
               "{} coins, {} gems, {} orbs\n",
               career.Purchases(), bought, game.Resolve<ITalentsModel>().Level().Value(), hero.Level().Value(),
               hero.Rank().Value(), hero.PromotionLevel().Value(),
               game.Resolve<IHeroFeatureModel>().UnlockedHeroesCount().Value(), equipment.EquipmentLevel().Value(),
               purse.GetCurrency(CurrencyType::Coins).Value(), purse.GetCurrency(CurrencyType::Gems).Value(),
               purse.GetCurrency(CurrencyType::HeroOrb).Value());
}

/// The tries that each chapter took, ten chapters a row in columns by their last digit; the one in play when the
/// career ended is marked.
void PrintTries(const std::map<int, int>& tries, int unfinished) {
    fmt::print("tries a chapter{}:\n", unfinished > 0 ? fmt::format(" (chapter {} not yet won)", unfinished) : "");
    // The first and last keys are read below, and an empty map has neither.
    if (tries.empty())
        return;
    // Integer division rounds the first chapter down to its ten: tries from 7 to 23 give rows
    // starting at 0, 10 and 20, the last ending at 23.
    for (int first = tries.begin()->first / 10 * 10; first <= tries.rbegin()->first; first += 10) {
        std::string line = fmt::format("{:4}-{:<4}", first, first + 9);
        for (int chapter = first; chapter < first + 10 && chapter <= tries.rbegin()->first; ++chapter) {
            const auto found = tries.find(chapter);
            // A chapter without tries takes five blanks, as wide as a space, three digits and the
            // mark, which keeps later columns aligned.
            line += found == tries.end() ? std::string(5, ' ')
                                         : fmt::format(" {:>3}{}", found->second, chapter == unfinished ? "+" : " ");
        }
        fmt::print("{}\n", line);
    }
}

void PlayCareer(CommandLine& arguments, const HarnessOptions& options) {
    const int runs = arguments.TakeOption("--runs", 30);
    // Tuning looks at the chapters up to this one; what follows them costs time and says nothing.
    const int through = arguments.TakeOption("--through", std::numeric_limits<int>::max());
    const bool isVerbose = arguments.TakeFlag("--verbose");
    const std::optional<std::string> shots = arguments.TakeOption("--shots");
    arguments.RequireEnd();

    HarnessOptions firstLaunch = options;
    firstLaunch.QuickStart = false;
    Harness game(firstLaunch);
    Career career(game, {.Shots = std::nullopt, .IsVerbose = isVerbose}, shots);
    std::map<int, int> tries;
    int unfinished = 0;
    for (int run = 0; run < runs; ++run) {
        const bool hasWon = career.PlayRun();
        // The first run is the tutorial's.
        if (const int chapter = career.LastChapter(); chapter > 0) {
            ++tries[chapter];
            // Holds the chapter of the latest loss and goes back to 0 with a win, so after the
            // loop it names the chapter still open, if there is one.
            unfinished = hasWon ? 0 : chapter;
        }
        PrintSpending(game, career);
        // Output to a pipe or file is buffered in blocks; without the flush a long career could
        // show nothing for many runs.
        std::fflush(stdout);
        // With --through 12, a loss in chapter 12 plays on and a win there stops; a chapter beyond
        // 12 stops either way.
        if (career.LastChapter() > through || (hasWon && career.LastChapter() == through))
            break;
    }
    PrintTries(tries, unfinished);
}

const Registered<Command> CareerCommand({"career", "--runs N [--through N] [--verbose] [--shots DIR]",
                                         "plays from a new savegame, spending between runs, up to N runs or until "
                                         "it has won chapter N; prints what it bought after each and the tries that "
                                         "each chapter took",
                                         PlayCareer});

} // namespace
} // namespace brackwold
