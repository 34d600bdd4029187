#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/json/json.h"
#include "engine/assets/assets.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/talents/panels/talents_panel_view.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/online/cloud/baked_bundles.h"
#include "game/online/cloud/default_schedules.h"
#include "game/online/i_backend_model.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/shop/offers/unasked/unasked_panels_config.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/career.h"
#include "playtest/steps/schedule_steps.h"
#include "tests/game/game_fixture.h"

#include <array>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// The panels that open without a tap: the popup queue's events and offers, and the passes' popups and the request for
/// a rating. The career taps no bubble, so each of them that opens came unasked, but for the offer page that the
/// talents pop as the player opens their panel, which answers that tap.
constexpr std::array<std::string_view, 8> Unasked = {"popup",      "details_popup",    "normal_panel",
                                                     "draw_panel", "offer_road_panel", "early_panel",
                                                     "pass_popup", "rate_us_panel"};

class UnaskedPanelsTest : public GameTest {
protected:
    UnaskedPanelsTest() : GameTest({.DataPath = std::nullopt, .QuickStart = false}) {}

    /// Notes each unasked panel as it opens, with the run and the launch that it came in. It looks every few frames,
    /// as a look walks the whole scene and a panel stays for a second at the least.
    void Watch() {
        _watch.Set(OnFrame().Subscribe([this] {
            if (++_frames % 10 != 0)
                return;
            for (std::string_view name : Unasked) {
                const bool open = Find(name) != nullptr;
                const bool wasOpen = std::ranges::find(_open, name) != _open.end();
                if (open && !wasOpen && !OverTheTalents(name))
                    _opened.push_back({std::string(name), _runs, _launch});
                if (open && !wasOpen)
                    _open.emplace_back(name);
                else if (!open && wasOpen)
                    std::erase(_open, std::string(name));
            }
        }));
    }

    /// Nothing that opens by itself comes over an open panel: an offer page over the talents is their pop.
    bool OverTheTalents(std::string_view name) {
        return name == "details_popup" && Resolve<IPanelManagementService>().IsOpen<TalentsPanelView>();
    }

    struct Opened {
        std::string Name;
        int Run = 0;
        int Launch = 0;
    };

    SerialDisposable _watch;
    std::vector<std::string> _open;
    std::vector<Opened> _opened;
    int _runs = 0;
    int _frames = 0;
    int _launch = 0;
};

// An hour's session from a new savegame, as a player plays it: a run after another, with the game left and launched
// again after every third. It meets three unasked panels at the most, never two in a launch, and none before its
// fourth run.
TEST_F(UnaskedPanelsTest, AnHourFromANewSavegameBringsAFewAndNoneInTheFirstRuns) {
    // Far more than an hour holds: a run takes some six minutes.
    constexpr int MostRuns = 20;
    Watch();
    Career career(*this);
    const DateTimeOffset start = Resolve<ITimeProvider>().UtcNow();
    while (Resolve<ITimeProvider>().UtcNow() - start < TimeSpan::FromHours(1) && _runs < MostRuns) {
        career.PlayRun();
        ++_runs;
        std::printf("run %d at %.0f minutes\n", _runs, (Resolve<ITimeProvider>().UtcNow() - start).TotalMinutes());
        std::fflush(stdout);
        if (_runs % 3 == 0) {
            Restart();
            ++_launch;
            Wait(5);
            // As a player would, the launch's greeting goes with its close button.
            for (std::string_view name : Unasked)
                if (Find(name))
                    Play(fmt::format("tap {0}/closeButton \n until-gone {0}", name));
        }
    }
    std::string seen;
    for (const Opened& panel : _opened)
        seen += fmt::format("{} after run {} in launch {}; ", panel.Name, panel.Run, panel.Launch);
    RecordProperty("unasked", seen);
    std::printf("%d runs in %d launches; unasked: %s\n", _runs, _launch + 1, seen.c_str());
    EXPECT_LE(_opened.size(), 3U) << seen;
    for (const Opened& panel : _opened) {
        EXPECT_GT(panel.Run, 3) << seen;
        EXPECT_EQ(std::ranges::count(_opened, panel.Launch, &Opened::Launch), 1) << seen;
    }
    // Chapter 3 asks for a rating in the third run, where the pace says no: the request waits for a later turn.
    const IFlagsPersistence& flags = Resolve<IFlagsPersistence>();
    EXPECT_TRUE(flags.RateUsTriggered() || flags.RateUsPending()) << seen;
}

class HeldPanelsTest;

/// A panel that the pace of unasked panels can hold back, and how a player comes to want it.
struct HeldPanel {
    const char* What;
    /// Where the player is; the launch's greeting, if any, is closed.
    const char* Start;
    std::function<void(HeldPanelsTest&)> Want;
    /// The panel's node once it has opened.
    const char* Node;
    /// Where the player looks for it once the launch's greeting is closed, and how they leave when it is not there;
    /// none for the main screen.
    const char* Look = nullptr;
    const char* Leave = nullptr;
    /// The name under which the pace holds it.
    const char* HeldAs = nullptr;
    /// How what it offers ends while it is held, and how the player opens it themselves; none where they cannot.
    const char* End = nullptr;
    const char* ByHand = nullptr;
    /// Whether the recurring offer popup greets its launches, as it does past chapter 2.
    bool Greeted = true;
    /// For a popup of an event or a season: the seconds left of the one that runs now, and what makes the next, which
    /// follows straight on, want its popup again. An event's schedule is named by its key.
    std::function<double(HeldPanelsTest&)> EventLeft;
    const char* Event = nullptr;
    std::function<void(HeldPanelsTest&)> Renew = [](HeldPanelsTest&) {};
};

void PrintTo(const HeldPanel& panel, std::ostream* out) {
    *out << panel.What;
}

class HeldPanelsTest : public GameTest, public testing::WithParamInterface<HeldPanel> {
public:
    template <typename T>
    T& Get() {
        return Resolve<T>();
    }
    void Do(std::string_view script) { Play(script); }
    void Relaunch() { Restart(); }

protected:
    /// Past a new player's first runs, the pace lets one panel open in a launch.
    void EndTheFirstRuns() {
        Resolve<IProgressPersistence>().RunsStarted().Set(Resolve<UnaskedPanelsConfig>().QuietRuns + 1);
    }

    /// Whether the panel shows after a launch, once the player has closed whatever else greeted them.
    bool Shown(const HeldPanel& panel) {
        Wait(6);
        if (Find(panel.Node))
            return true;
        for (std::string_view name : Unasked)
            if (Find(name)) {
                _met += fmt::format("{}; ", name);
                Play(fmt::format("tap {0}/closeButton \n until-gone {0}", name));
            }
        if (!panel.Look)
            return false;
        Play(panel.Look);
        if (Find(panel.Node))
            return true;
        Play(panel.Leave);
        return false;
    }

    /// The unasked panel that is open, if any.
    std::string_view Greeting() const {
        for (std::string_view name : Unasked)
            if (Find(name))
                return name;
        return {};
    }

    /// Launches again an hour on, until the panel shows.
    bool ShownWithinLaunches(const HeldPanel& panel, int launches) {
        for (int launch = 0; launch < launches; ++launch) {
            Restart(TimeSpan::FromHours(1));
            if (Shown(panel))
                return true;
        }
        return false;
    }

    void LetGoAfter(const HeldPanel& panel, std::string_view letGo) {
        Play(panel.Start);
        panel.Want(*this);
        ASSERT_FALSE(Shown(panel)) << panel.What << " was not held";
        Restart();
        ASSERT_FALSE(Shown(panel)) << panel.What << " was not held";
        ASSERT_TRUE(Resolve<IUnaskedPanels>().IsHeld(panel.HeldAs)) << panel.What;
        Play(letGo);
        EndTheFirstRuns();
        Restart(TimeSpan::FromHours(1));
        Wait(6);
        EXPECT_FALSE(Resolve<IUnaskedPanels>().IsHeld(panel.HeldAs)) << panel.What;
        EXPECT_FALSE(Find(panel.Node)) << panel.What;
        if (panel.Greeted)
            EXPECT_NE(Greeting(), "") << "the launch's greeting waits for " << panel.What;
    }

    /// In a new player's first runs, the offer that the talents panel would pop as the player opens it is held; then
    /// the first runs end. The panel stays open.
    /// With a device whose clock is off, the server's day has begun two hours ago where the device's has not ended.
    void HoldTheTalentsOffer(bool deviceClockIsOff = false) {
        Play("chapter 4");
        Restart(TimeSpan::FromHours(1));
        if (deviceClockIsOff) {
            const DateOnly today = DateOnly::FromDateTimeOffset(Resolve<ITimeProvider>().UtcNow());
            SetServerTime(today.AddDays(1).Midnight() + TimeSpan::FromHours(2));
        }
        Play("wait 6 \n tap talentsButton \n wait 2");
        ASSERT_FALSE(Find("details_popup")) << "the first runs are quiet";
        ASSERT_TRUE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer"));
        EndTheFirstRuns();
    }

    /// Puts the event's own schedule in force with no gap between its events, as an operator may schedule them: each
    /// starts as the one before ends. The device keeps the bundle, as it keeps every one that it has loaded.
    void ScheduleStraightOn(std::string_view key) {
        const std::string* baked = Resolve<DefaultSchedulesConfig>().Bundles.Find(key);
        ASSERT_TRUE(baked) << key;
        Json bundle = ParseJson(BakedBundles(Resolve<Assets>()).Read(*baked).value(), *baked);
        bundle.at("Recurrence")["GapHours"] = 0;
        const std::string bytes = bundle.dump();
        const std::string hash = ToHex(Md5(bytes));
        Files().Write(fmt::format("{}/{}", ScheduleBundleLoader::CacheFolder, hash), bytes);
        WriteScheduleEntry(*this, key,
                           AssetBundleDto{.Uri = std::string(AssetBundleDto::StorePrefix) + *baked,
                                          .Hash = hash,
                                          .Crc = Crc32(bytes)});
    }

    /// From here on, until the next launch, the backend's answers move the server's clock no more.
    void SetServerTime(DateTimeOffset time) {
        Resolve<ICheatBackendModel>().SetOverrideServerTime(true);
        Resolve<IPreferencesManager>().LastReceivedServerTime().Set(time);
        Step();
    }

    std::string _met;
};

// Each is held back, in a new player's first runs or by the launch's one turn, and still is after a launch; later it
// opens at a later launch, one a launch, whatever else waits. An offer just unlocked waits for its popup so.
TEST_P(HeldPanelsTest, AHeldPanelWaitsAcrossLaunchesForItsTurn) {
    const HeldPanel& panel = GetParam();
    Play(panel.Start);
    panel.Want(*this);
    EXPECT_FALSE(Shown(panel)) << panel.What << " was not held";
    Restart();
    EXPECT_FALSE(Shown(panel)) << panel.What << " was not held";
    EndTheFirstRuns();
    EXPECT_TRUE(ShownWithinLaunches(panel, 5)) << panel.What << " was dropped; met " << _met;
}

// Each is held back in a new player's first runs; then what it offers ends, or the player opens it themselves. It is
// held no more: later it neither shows nor keeps the launch's greeting waiting.
TEST_P(HeldPanelsTest, AHeldPanelWhoseOfferEndsIsLetGo) {
    if (!GetParam().End)
        GTEST_SKIP() << "what it offers does not end";
    LetGoAfter(GetParam(), GetParam().End);
}

// Seen by hand, it is done: where the player looks for it, it does not open again.
TEST_P(HeldPanelsTest, AHeldPanelOpenedByHandIsLetGo) {
    const HeldPanel& panel = GetParam();
    if (!panel.ByHand)
        GTEST_SKIP() << "no way to it but its own";
    LetGoAfter(panel, panel.ByHand);
    if (!panel.Look || HasFailure())
        return;
    Play(panel.Look);
    EXPECT_FALSE(Find(panel.Node)) << panel.What << " opened again";
}

/// The first win, as a new player plays it, unlocks the starter bundle, whose popup would show its page; the lessons
/// that follow come first.
constexpr const char* FirstWin = R"(wait 3
    run --chapter 1
    win
    results
    tap openChestButton
    wait 5
    tap openChestButton
    tap ChapterCompletePanel/closeButton
    until continueHint
    tap feature_unlocked_panel/raycastBlockerCloseButton
    wait 2
    tap shopButton
    wait 1
    tap silverChest/currencyButton
    tap tapToContinueButton
    wait 3
    tap tapToContinueButton
    wait 1
    tap closeButton
    wait 1
    tap equipmentButton
    wait 1
    tap tile0
    wait 1
    tap equipBtn
    wait 1
    until-gone tutorial_bubble
    tap closeButton)";

const HeldPanel HeldPanels[] = {
    {"the starter bundle", FirstWin, [](HeldPanelsTest&) {}, "details_popup", nullptr, nullptr, "UnlockedOffer",
     "clock +3d",
     "offer-popup brackwold.bundle.starter \n until details_popup \n tap details_popup/closeButton \n "
     "until-gone details_popup",
     false},
    {"the lucky wheel", "chapter 4", [](HeldPanelsTest&) {}, "normal_panel", nullptr, nullptr, "LuckyWheelNormal",
     "schedule event-lucky-wheel off", nullptr, true,
     [](HeldPanelsTest& game) { return game.Get<ILuckyWheelNormalModel>().SecondsLeft().Value(); },
     "event-lucky-wheel"},
    {"the lucky draw", "chapter 4", [](HeldPanelsTest&) {}, "draw_panel", nullptr, nullptr, "LuckyDraw",
     "schedule lucky-draw off", nullptr, true,
     [](HeldPanelsTest& game) { return game.Get<ILuckyDrawModel>().SecondsLeft().Value(); }, "lucky-draw"},
    {"the early login streak", "chapter 4 \n welcome-gifts 0 \n clock +1d", [](HeldPanelsTest&) {}, "early_panel"},
    {"the rating's question", "chapter 4",
     [](HeldPanelsTest& game) {
         game.Get<IFlagsPersistence>().SetRateUsTriggered(false);
         game.Get<IFlagsPersistence>().SetRateUsPending(true);
         game.Relaunch();
     },
     "rate_us_panel", nullptr, nullptr, "RateUs", "chapter 6"},
    {"the offer road", "chapter 4", [](HeldPanelsTest&) {}, "offer_road_panel", nullptr, nullptr, "OfferRoad",
     "schedule offer-road off", nullptr, true,
     [](HeldPanelsTest& game) { return game.Get<IOfferRoadModel>().SecondsLeft().Value(); }, "offer-road"},
    // The talents panel pops the day's offer as the player opens it; in chapter 2 no recurring offer popup greets, and
    // with no wheel, draw or road running nothing else does.
    {"the talents' offer of the day",
     "wait 3 \n schedule event-lucky-wheel off \n schedule lucky-draw off \n schedule offer-road off \n chapter 2",
     [](HeldPanelsTest&) {}, "talentViews", "tap talentsButton \n wait 2", "key back \n until playButton",
     "TalentOffer", "clock +1d",
     "tap talentsButton \n wait 2 \n tap talentOfferBubble \n until talentViews \n tap details_popup/closeButton \n "
     "until-gone details_popup \n key back \n until playButton",
     false},
    // The reminder of the month after one in which the player owned the pass. Opened by hand, the popup uses it up.
    {"the pass's buy-again reminder", "chapter 4",
     [](HeldPanelsTest& game) {
         game.Get<IBattlePassPersistence>().EnableBattlePassPremium(true);
         game.Do("restart +32d");
     },
     "buyAgainGroup", nullptr, nullptr, "BattlePassBuyAgain", "buy brackwold.battle_pass \n tap payButton \n wait 2",
     nullptr, true, [](HeldPanelsTest& game) { return game.Get<IBattlePassModel>().SecondsLeftToReset().Value(); },
     nullptr, [](HeldPanelsTest& game) { game.Get<IBattlePassPersistence>().EnableBattlePassPremium(true); }},
};

// An event's or a season's popup held back in the first runs, then the rating's question. The event ends as the game
// is away, and the next, which starts as it ends, wants its own popup: that has waited less than the question, which
// goes first.
TEST_P(HeldPanelsTest, ANewEventsPopupWaitsFromItsOwnStart) {
    const HeldPanel& panel = GetParam();
    if (!panel.EventLeft)
        GTEST_SKIP() << "it belongs to no event";
    // The other events' popups, held as long, would take the queue's turn.
    Play("wait 3");
    for (const HeldPanel& other : HeldPanels)
        if (other.Event && other.Event != panel.Event)
            Play(other.End);
    if (panel.Event)
        ASSERT_NO_FATAL_FAILURE(ScheduleStraightOn(panel.Event));
    Play(panel.Start);
    panel.Want(*this);
    ASSERT_FALSE(Shown(panel)) << panel.What << " was not held";
    Restart(TimeSpan::FromHours(1));
    ASSERT_FALSE(Shown(panel)) << panel.What << " was not held";
    ASSERT_TRUE(Resolve<IUnaskedPanels>().IsHeld(panel.HeldAs)) << panel.What;
    const std::optional<std::string> heldFor = Resolve<IUnaskedPanels>().HeldFor(panel.HeldAs);
    Resolve<IFlagsPersistence>().SetRateUsTriggered(false);
    Resolve<IFlagsPersistence>().SetRateUsPending(true);
    Restart(TimeSpan::FromHours(1));
    Wait(6);
    ASSERT_TRUE(Resolve<IUnaskedPanels>().IsHeld("RateUs")) << "the first runs are quiet";
    EndTheFirstRuns();
    panel.Renew(*this);
    Restart(TimeSpan::FromSeconds(panel.EventLeft(*this) + 3600));
    Wait(6);
    EXPECT_TRUE(Find("rate_us_panel")) << "the question waited longer than the new event's " << panel.What << "; met "
                                       << Greeting();
    EXPECT_FALSE(Find(panel.Node));
    Play("tap rate_us_panel/closeButton \n until-gone rate_us_panel \n wait 2");
    EXPECT_TRUE(Resolve<IUnaskedPanels>().IsHeld(panel.HeldAs)) << "the new event's " << panel.What << " waits";
    EXPECT_NE(Resolve<IUnaskedPanels>().HeldFor(panel.HeldAs), heldFor) << "held for the event before";
}

// The bundle unlocked in the first win has waited longer than the rating's question of a later chapter: it goes first,
// and the question at the next launch.
// No wheel, draw or road runs, whose panels would come first in the queue.
TEST_F(HeldPanelsTest, ThePanelHeldLongerGoesFirst) {
    Play("wait 3 \n schedule event-lucky-wheel off \n schedule lucky-draw off \n schedule offer-road off");
    Play(FirstWin);
    Restart(TimeSpan::FromHours(1));
    Resolve<IFlagsPersistence>().SetRateUsTriggered(false);
    Resolve<IFlagsPersistence>().SetRateUsPending(true);
    Restart(TimeSpan::FromHours(1));
    Wait(6);
    EXPECT_FALSE(Find("rate_us_panel")) << "the first runs are quiet";
    EndTheFirstRuns();
    Restart(TimeSpan::FromHours(1));
    Wait(6);
    EXPECT_TRUE(Find("details_popup")) << "the bundle waited longer";
    EXPECT_FALSE(Find("rate_us_panel"));
    Play("tap details_popup/closeButton \n until-gone details_popup \n wait 6");
    EXPECT_FALSE(Find("rate_us_panel")) << "one a launch";
    Restart(TimeSpan::FromHours(1));
    Wait(6);
    EXPECT_TRUE(Find("rate_us_panel"));
}

// The talents panel pops the day's offer the first time it opens on a server day, whatever greeted the launch: the pop
// answers the player's own tap, and takes no launch's turn. Held in the first runs, it keeps no launch waiting. Over a
// day of launches that each bring a greeting, with two looks at the panel in each, it pops at the first look and at
// none after; the next day's first look pops it again.
TEST_F(HeldPanelsTest, TheTalentsOfferPopsAtTheDaysFirstLookWhateverGreetedTheLaunch) {
    ASSERT_NO_FATAL_FAILURE(HoldTheTalentsOffer());
    Play("key back \n until playButton");
    for (int day = 1; day <= 2; ++day)
        for (int launch = 1; launch <= 8; ++launch) {
            // From noon on, a launch an hour: the day's launches keep within its server day.
            Restart(day > 1 && launch == 1 ? TimeSpan::FromHours(17) : TimeSpan::FromHours(1));
            Wait(6);
            const std::string_view greeting = Greeting();
            ASSERT_NE(greeting, "") << "day " << day << ", launch " << launch << " brought no greeting";
            Play(fmt::format("tap {0}/closeButton \n until-gone {0}", greeting));
            for (int look = 1; look <= 2; ++look) {
                Play("tap talentsButton \n wait 2");
                // Nothing that opens by itself comes over an open panel: what is over the talents is their pop.
                const bool popped = Find("details_popup") != nullptr;
                EXPECT_EQ(popped, launch == 1 && look == 1)
                    << "day " << day << ", launch " << launch << ", look " << look;
                if (popped) {
                    EXPECT_FALSE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer")) << "held after its pop";
                    Play("tap details_popup/closeButton \n until-gone details_popup");
                }
                Play("key back \n until playButton");
            }
        }
}

// At the end of its day the held offer is dropped, and the next day's launch greets as any does.
TEST_F(HeldPanelsTest, AHeldTalentsOfferEndsWithItsDay) {
    ASSERT_NO_FATAL_FAILURE(HoldTheTalentsOffer());
    Play("key back \n until playButton");
    Restart(TimeSpan::FromDays(1));
    Wait(6);
    EXPECT_FALSE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer")) << "yesterday's offer is held";
    EXPECT_NE(Greeting(), "");
}

// The offer's day is the server's, and so is the day its hold is for: on a device whose clock is some hours behind,
// past the server's midnight, the hold neither ends at once nor outlives the server's day.
TEST_F(HeldPanelsTest, AHeldTalentsOfferKeepsTheServersDayOnADeviceClockThatIsOff) {
    ASSERT_NO_FATAL_FAILURE(HoldTheTalentsOffer(true));
    EXPECT_TRUE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer")) << "dropped as it was held";
    const DateTimeOffset server = Resolve<IPreferencesManager>().LastReceivedServerTime().Value();
    SetServerTime(server + TimeSpan::FromHours(20));
    EXPECT_TRUE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer")) << "dropped within the server's day";
    SetServerTime(server + TimeSpan::FromHours(23));
    EXPECT_FALSE(Resolve<IUnaskedPanels>().IsHeld("TalentOffer")) << "kept into the server's next day";
}

INSTANTIATE_TEST_SUITE_P(Panels, HeldPanelsTest, testing::ValuesIn(HeldPanels),
                         [](const testing::TestParamInfo<HeldPanel>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.What))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace brackwold
