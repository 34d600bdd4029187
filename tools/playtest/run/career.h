#pragma once

#include "playtest/run/bot_run.h"

#include <map>

namespace brackwold {

/// Plays the game from its first launch as a steady player would: no ads, no revives, and always the newest chapter.
/// It plays until its energy is out and comes back when it is full, and after a day's runs it comes back the next
/// morning, so that what a day pays (quests, the login streak, the welcome gifts) comes as often as it does to a
/// player. Between runs it follows the lessons, claims what it is owed and spends as a player does, through the
/// screens that offer each thing: it opens the chests that its keys (or its gems, for a golden one) pay for, wears the
/// best item of each slot, lets the blacksmith merge, promotes and ranks up its hero, unlocks heroes and pulls at the
/// portal, spends its skill books on the hero's core skills and its dust on the jewel chest, wears a jewel while a
/// socket is free, and then buys the cheapest of a talent, a hero level and a level of a worn item (which raises one
/// slot of six, and so counts at twice its price) until it is broke. Gems go by turns to a golden chest and to the
/// cheapest hero on sale for gems, for which it saves. It keeps the first hero and takes the first talent offered.
class Career {
public:
    /// The game must be a new player's, launched without the quick start.
    explicit Career(Harness& game, BotRunOptions report = {}, std::optional<std::string> shots = std::nullopt)
        : _game(game), _report(std::move(report)), _shots(std::move(shots)) {}

    /// The first run is the tutorial. It ends on the main screen, with everything spent. True when it was won.
    bool PlayRun();

    /// The chapter of the last run; 0 for the tutorial.
    int LastChapter() const { return _chapter; }
    /// Everything bought after the last run.
    int Purchases() const { return _purchases; }
    /// What was bought after the last run, by kind.
    const std::map<std::string, int>& Bought() const { return _bought; }

private:
    void StartTutorial();
    void StartChapter();
    /// Quits, and launches the next morning.
    void ComeBackTomorrow();
    void Spend();
    bool BuySomething();
    /// Coins go to the cheapest of a talent, a level of the hero and a level of a worn item's slot, the last at twice
    /// its price.
    bool SpendCoins();
    void BuyTalent();
    void BuyHeroLevel();
    void UnlockKnight();
    bool OpenChest();
    bool WearBetterGear();
    bool MergeGear();
    bool UpgradeGear(int slot);
    bool PromoteHero();
    bool UnlockAnyHero();
    bool PullPortal();
    bool UpgradeCoreSkill();
    bool OpenJewelChest();
    bool WearJewel();
    /// The heroes panel on the selected hero's page.
    void OpenHeroPage();
    void Count(const std::string& kind) { ++_bought[kind]; }
    /// The chest, the gear, the portal and the promotion: each lesson masks the main screen until it is followed.
    bool FollowShopLessons();
    /// The quests' rewards and the login streak's day.
    void ClaimQuests();
    void ClaimLoginStreak();
    void ReturnToMainScreen();
    /// A picture of what the player meets between runs, when a folder for them was given.
    void Picture(std::string_view moment);

    Harness& _game;
    BotRunOptions _report;
    std::optional<std::string> _shots;
    int _run = 0;
    int _runsToday = 0;
    int _chapter = 0;
    int _pictures = 0;
    bool _hasStarted = false;
    /// After a golden chest bought with gems, the next gems go to a hero.
    bool _savesForHero = false;
    int _purchases = 0;
    std::map<std::string, int> _bought;
};

} // namespace brackwold
