/*
 * Puts the login streak into the state that a script needs. Claimed and missed days go through the
 * cheat model, while the count of welcome gifts is written straight to the persistence. None of
 * these steps runs the game on, so a script that looks at the screen next has to let it run.
 */
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/shop/login_streak/i_login_streak_persistence.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void CountStreakDays(Harness& game, CommandLine& words) {
    game.Resolve<ICheatLoginStreakModel>().CheatDays(words.TakeNumber<int>("DAYS"));
}

void MissStreakDay(Harness& game, CommandLine&) {
    game.Resolve<ICheatLoginStreakModel>().Miss();
}

// N replaces the stored index, where DAYS above adds to the streak.
void SetWelcomeGiftsTaken(Harness& game, CommandLine& words) {
    game.Resolve<ILoginStreakPersistence>().EarlyLoginStreakIndex().Set(words.TakeNumber<int>("N"));
}

const Registered<ScriptStep> Days({"streak-days", "DAYS",
                                   "counts that many more login streak days claimed; today can be claimed",
                                   CountStreakDays});
const Registered<ScriptStep>
    Gifts({"welcome-gifts", "N", "sets how many of the early login streak's gifts were taken, as `chapter` takes all",
           SetWelcomeGiftsTaken});
const Registered<ScriptStep> Miss({"streak-miss", "", "breaks the login streak, as a missed day does", MissStreakDay});

} // namespace

} // namespace brackwold
