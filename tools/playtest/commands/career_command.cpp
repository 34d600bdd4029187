#include "engine/device/command_line.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "playtest/core/command.h"
#include "playtest/run/career.h"

namespace brackwold {
namespace {

void PrintHoldings(Harness& game, int purchases) {
    auto& purse = game.Resolve<ICurrenciesPersistence>();
    fmt::print("bought {}: talent level {}, hero level {}, {} coins, {} gems, {} orbs\n", purchases,
               game.Resolve<ITalentsModel>().Level().Value(),
               game.Resolve<IHeroFeatureModel>().GetSelectedHero().Level().Value(),
               purse.GetCurrency(CurrencyType::Coins).Value(), purse.GetCurrency(CurrencyType::Gems).Value(),
               purse.GetCurrency(CurrencyType::HeroOrb).Value());
}

void PlayCareer(CommandLine& arguments, const HarnessOptions& options) {
    const int runs = arguments.TakeOption("--runs", 30);
    const bool isVerbose = arguments.TakeFlag("--verbose");
    const std::optional<std::string> shots = arguments.TakeOption("--shots");
    arguments.RequireEnd();

    HarnessOptions firstLaunch = options;
    firstLaunch.QuickStart = false;
    Harness game(firstLaunch);
    Career career(game, {.Shots = std::nullopt, .IsVerbose = isVerbose}, shots);
    for (int run = 0; run < runs; ++run) {
        career.PlayRun();
        if (isVerbose)
            PrintHoldings(game, career.Purchases());
        std::fflush(stdout);
    }
}

const Registered<Command> CareerCommand({"career", "--runs N [--verbose] [--shots DIR]",
                                         "plays from a new savegame, spending between runs", PlayCareer});

} // namespace
} // namespace brackwold
