#include "playtest/run/career.h"

#include "engine/canvas/canvas_inspection.h"
#include "engine/scene/node.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/login_streak/i_early_login_streak_model.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {
namespace {

/// In seconds: for the reels or a celebration to finish, and for a panel to open or close.
constexpr float ShowSeconds = 3;
constexpr float PanelSeconds = 1;
constexpr int MostPanelsToClose = 20;
/// Between two runs; a career that buys more has found something that costs nothing.
constexpr int MostPurchases = 400;
/// Two sittings of a full energy bar, and what the day's level-ups and quests add.
constexpr int RunsADay = 12;
/// The local hour at which the player comes back the next day.
constexpr double MorningHour = 8;

bool IsTeaching(Harness& game, TutorialStepId step) {
    return game.Resolve<ITutorialModel>()[step].Active().Value();
}

/// The back button is off during a lesson, and some panels ignore it. A chest's or a portal's cards go on with a tap.
/// Some panels do not close on a tap beside them, so their own button comes first.
void CloseTopmostPanel(Harness& game) {
    const std::vector<TapTarget> targets = ListTapTargets(game.Resolve<CanvasSystem>());
    for (const std::string_view name :
         {"closeButton", "flipAllButton", "tapToContinueButton", "raycastBlockerCloseButton"}) {
        const auto found = std::ranges::find_if(targets | std::views::reverse, [&](const TapTarget& target) {
            return target.IsInteractable && target.Control->Name() == name;
        });
        if (found != (targets | std::views::reverse).end()) {
            game.TapAt(found->ScreenPoint);
            return;
        }
    }
    game.Press(Key::Escape);
}

} // namespace

bool Career::PlayRun() {
    ++_run;
    _pictures = 0;
    if (std::exchange(_hasStarted, true))
        StartChapter();
    else
        StartTutorial();
    _chapter = _game.Resolve<ILevelModel>().CurrentChapter();
    const bool hasWon = PlayAndReportRun(_game, _report);
    _game.Wait(ShowSeconds);
    ReturnToMainScreen();
    Picture("back");
    Spend();
    Picture("spent");
    return hasWon;
}

void Career::StartTutorial() {
    _game.Tap("acceptButton");
    // The run is there a while before the boot or loading screen lifts off it, and the bot's thumb would meet that.
    _game.WaitUntil([&] { return _game.FindInSight("tutorialBubble") != nullptr; }, "the tutorial");
}

void Career::StartChapter() {
    if (_runsToday >= RunsADay)
        ComeBackTomorrow();
    ++_runsToday;
    const auto& energy = _game.Resolve<IEnergyModel>();
    if (energy.CurrentAmount().Value() < _game.Resolve<const EnergyConfig>().OneLevelPayment.front().Amount) {
        _game.Restart(TimeSpan::FromSeconds(energy.GetSecondsLeftToFullRefill()));
        _game.WaitUntil([&] { return _game.Find("playButton") != nullptr; }, "the main screen");
        ReturnToMainScreen();
    }
    _game.Tap("playButton");
    _game.WaitUntil([&] { return _game.FindInSight("touchArea") != nullptr; }, "the run");
}

void Career::ComeBackTomorrow() {
    const auto& time = _game.Resolve<ITimeProvider>();
    const DateTimeOffset morning = time.LocalDateOnly().Value().AddDays(1).AddHours(MorningHour);
    _game.Restart(morning - time.UtcNow());
    _game.WaitUntil([&] { return _game.Find("playButton") != nullptr; }, "the main screen");
    ReturnToMainScreen();
    _runsToday = 0;
    ClaimQuests();
}

void Career::Spend() {
    ClaimQuests();
    _bought.clear();
    for (_purchases = 0; _purchases < MostPurchases && BuySomething(); ++_purchases)
        ReturnToMainScreen();
}

bool Career::BuySomething() {
    if (IsTeaching(_game, TutorialStepId::UnlockHero)) {
        UnlockKnight();
        return true;
    }
    // Lessons first, then what costs no coins, then coins.
    return FollowShopLessons() || OpenChest() || WearBetterGear() || MergeGear() || PromoteHero() || UnlockAnyHero() ||
           PullPortal() || UpgradeCoreSkill() || OpenJewelChest() || WearJewel() || SpendCoins();
}

void Career::BuyTalent() {
    _game.Tap("talentsButton");
    // The day's talent offer pops up the first time, and is declined.
    _game.Wait(ShowSeconds);
    if (_game.Find("buyOfferButton")) {
        _game.Press(Key::Escape);
        _game.Wait(ShowSeconds);
    }
    _game.Tap("buyButton");
    _game.Wait(ShowSeconds);
    while (_game.Resolve<TalentSelectionModel>().ReshuffleTutorialActive()) {
        _game.Tap("reshuffleButton");
        _game.Wait(ShowSeconds);
    }
    _game.Tap("reel0/card8");
    _game.WaitUntil([&] { return !_game.Resolve<TalentSelectionModel>().IsChoosing().Value(); }, "the talent");
    Count("talent");
}

void Career::BuyHeroLevel() {
    auto& roster = _game.Resolve<IHeroFeatureModel>();
    roster.SetPreviewHero(roster.SelectedHeroId().Value());
    const auto& level = roster.GetSelectedHero().Level();
    const int before = level.Value();
    for (const char* button : {"heroesButton", "detailsButton", "upgradeButton"})
        _game.Tap(button);
    _game.WaitUntil([&] { return level.Value() > before; }, "the hero's level");
    Count("hero level");
}

void Career::UnlockKnight() {
    for (const char* button : {"heroesButton", "Knight", "overview_panel/unlockButton", "hero_panel/unlockButton"})
        _game.Tap(button);
    _game.Wait(ShowSeconds);
}

bool Career::FollowShopLessons() {
    struct Lesson {
        TutorialStepId Step;
        std::vector<const char*> Taps;
    };
    // Each ends at the tap that completes its lesson; the way back deals with what that opens, and with the popups
    // that the end of a lesson lets through.
    static const Lesson lessons[] = {
        {TutorialStepId::ClaimChest, {"shopButton", "silverChest/currencyButton"}},
        {TutorialStepId::EquipEquipment, {"equipmentButton", "tile0", "equipBtn"}},
        {TutorialStepId::EnterPortal, {"heroesButton", "openPortalButton", "openOneButton"}},
        {TutorialStepId::PromoteHero, {"heroesButton", "detailsButton", "rankTab", "upgradeButton"}},
    };
    const auto taught = std::ranges::find_if(lessons, [&](const Lesson& each) { return IsTeaching(_game, each.Step); });
    if (taught == std::end(lessons))
        return false;
    for (const char* button : taught->Taps)
        _game.Tap(button);
    _game.Wait(ShowSeconds);
    if (IsTeaching(_game, taught->Step))
        throw PlaytestFailure(
            fmt::format("Following the {} lesson did not end it:\n{}", EnumName(taught->Step), _game.Tree()));
    return true;
}

void Career::ClaimQuests() {
    ClaimLoginStreak();
    if (_game.Resolve<ITutorialModel>().AnyTutorialActive().Value() || !_game.Find("questsButton"))
        return;
    _game.Tap("questsButton");
    for (const char* tab : {"dailyTab", "weeklyTab"}) {
        _game.Tap(tab);
        for (_game.Wait(PanelSeconds); _game.Find("claimBtn"); _game.Wait(PanelSeconds))
            _game.Tap("claimBtn");
    }
    ReturnToMainScreen();
}

void Career::ClaimLoginStreak() {
    const auto& streak = _game.Resolve<ILoginStreakModel>();
    if (_game.Resolve<ITutorialModel>().AnyTutorialActive().Value() || !streak.IsUnlocked().Value() ||
        !streak.CanClaim().Value() || !_game.Find("loginStreakButton"))
        return;
    _game.Tap("loginStreakButton");
    _game.Tap("claimButton");
    _game.WaitUntil([&] { return !streak.CanClaim().Value(); }, "the login streak's day");
    ReturnToMainScreen();
}

void Career::ReturnToMainScreen() {
    for (int closed = 0; closed < MostPanelsToClose; ++closed) {
        _game.Wait(PanelSeconds);
        if (!_game.Resolve<IPanelManagementService>().AnyPanelsOpen().Value())
            return;
        Picture("panel");
        // The player keeps the name that the first sign-in's prompt suggests.
        if (_game.Find("inputField") && _game.Find("mainButton")) {
            _game.Tap("mainButton");
            continue;
        }
        // The welcome gifts pop up at a launch, and are the one way to them.
        const auto& gifts = _game.Resolve<IEarlyLoginStreakModel>();
        if (gifts.CanClaim() && _game.Find("early_panel")) {
            const int before = gifts.EarlyLoginStreakIndex().Value();
            _game.Wait(PanelSeconds);
            _game.Tap("Claim");
            _game.WaitUntil([&] { return gifts.EarlyLoginStreakIndex().Value() > before; }, "the welcome gift");
            continue;
        }
        CloseTopmostPanel(_game);
    }
    throw PlaytestFailure("There is no way back to the main screen:\n" + _game.Tree());
}

void Career::Picture(std::string_view moment) {
    if (_shots)
        _game.SavePicture(fmt::format("{}/run{:02}_{:02}_{}.png", *_shots, _run, ++_pictures, moment));
}

} // namespace brackwold
