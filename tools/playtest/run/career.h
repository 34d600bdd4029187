#pragma once

#include "playtest/run/bot_run.h"

namespace brackwold {

/// Plays the game from its first launch as a steady player would: no ads, no revives, and always the newest chapter.
/// Between runs it follows the lessons, claims what it is owed and buys the cheapest improvement until it is broke.
class Career {
public:
    /// The game must be a new player's, launched without the quick start.
    explicit Career(Harness& game, BotRunOptions report = {}, std::optional<std::string> shots = std::nullopt)
        : _game(game), _report(std::move(report)), _shots(std::move(shots)) {}

    /// The first run is the tutorial. It ends on the main screen, with everything spent. True when it was won.
    bool PlayRun();

    /// Talent levels, heroes and hero levels bought after the last run.
    int Purchases() const { return _purchases; }

private:
    void StartTutorial();
    void StartChapter();
    void Spend();
    bool BuySomething();
    void BuyTalent();
    void BuyHeroLevel();
    void UnlockKnight();
    /// The chest, the gear, the portal and the promotion: each lesson masks the main screen until it is followed.
    bool FollowShopLessons();
    void ClaimQuests();
    void ReturnToMainScreen();
    /// A picture of what the player meets between runs, when a folder for them was given.
    void Picture(std::string_view moment);

    Harness& _game;
    BotRunOptions _report;
    std::optional<std::string> _shots;
    int _run = 0;
    int _pictures = 0;
    bool _hasStarted = false;
    int _purchases = 0;
};

} // namespace brackwold
