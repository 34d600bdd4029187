#include "game/app/time/i_time_provider.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "playtest/run/career.h"
#include "tests/game/game_fixture.h"

#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// The panels that open without a tap: the popup queue's events and offers, the offer page that the talents pop, and
/// the passes' popups and the request for a rating. The career taps no bubble, so each of them that opens came unasked.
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
                if (open && !wasOpen)
                    _opened.push_back({std::string(name), _runs, _launch});
                if (open && !wasOpen)
                    _open.emplace_back(name);
                else if (!open && wasOpen)
                    std::erase(_open, std::string(name));
            }
        }));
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

} // namespace
} // namespace brackwold
