#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/random/random.h"
#include "engine/application.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/offscreen_renderer.h"
#include "engine/input/screen.h"
#include "engine/render/gl/texture_report.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/command.h"
#include "playtest/run/bot.h"
#include "playtest/run/runs.h"

namespace brackwold {

namespace {

/// A screen that shows the same texts for so long, whatever is tried on it, has no way out.
constexpr float TrappedSeconds = 120;
constexpr float LongestPauseSeconds = 0.6f;
constexpr float LongestDragSeconds = 1.5f;
constexpr float BotSeconds = 12;
constexpr float LongestFightSeconds = 240;
constexpr int LongestHoursAway = 30;
constexpr std::size_t DeedsRemembered = 20;

/// Plays with no idea what it is doing.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Draws a small picture of each second, which holds textures as a window would.
    void DrawEverySecond() { _drawsEverySecond = true; }

    void Play(float seconds) {
        Disposer watching;
        _game.OnFrame()
            .Subscribe([this] {
                _seconds += FrameLoop::FixedDeltaTime;
                if (_drawsEverySecond && ++_framesSinceDrawn * FrameLoop::FixedDeltaTime >= 1) {
                    _framesSinceDrawn = 0;
                    RenderOffscreen(_game.Resolve<RenderSystem>().BuildFrame(), 90, 160);
                    _textures.CountFrame(OffscreenFrameTextures(), ScreenName());
                }
            })
            .AddTo(watching);
        while (_seconds < seconds) {
            Act();
            _game.Wait(Share() * LongestPauseSeconds);
            if (LoggedErrorCount() > 0)
                Fail("The game logged an error");
            if (IsTrapped())
                Fail("This screen has no way out");
        }
        fmt::print("{} deeds and {} restarts in {:.0f} s\n", _deedCount, _restarts, _seconds);
        if (_drawsEverySecond) {
            const TextureStats& textures = OffscreenTextures();
            constexpr double MiB = 1 << 20;
            fmt::print("Textures: {:.1f} MiB at the most of a budget of {:.1f} MiB, {:.1f} MiB of them in one frame; "
                       "{} uploads, {} of them again\n",
                       static_cast<double>(textures.PeakBytes) / MiB, static_cast<double>(textures.BudgetBytes) / MiB,
                       static_cast<double>(textures.PeakFrameBytes) / MiB, textures.Uploads, textures.Reuploads);
            fmt::print("{}", _textures.Describe());
        }
    }

private:
    void Act() {
        struct Habit {
            int Weight;
            void (Monkey::*Do)();
        };
        static constexpr Habit habits[] = {
            {220, &Monkey::TapControl}, {40, &Monkey::TapAnywhere}, {60, &Monkey::Drag},   {25, &Monkey::PressBack},
            {40, &Monkey::Fight},       {4, &Monkey::LookAway},     {2, &Monkey::Restart}, {1, &Monkey::Crash}};
        int total = 0;
        for (const Habit& habit : habits)
            total += habit.Weight;
        int roll = _random.Next(0, total);
        const Habit* habit = std::ranges::find_if(habits, [&](const Habit& each) { return (roll -= each.Weight) < 0; });
        (this->*habit->Do)();
    }

    void TapControl() {
        const std::vector<TapTarget> targets = ListTapTargets(_game.Resolve<CanvasSystem>());
        if (targets.empty())
            return;
        const TapTarget target = _random.Pick(targets);
        Remember("tap " + target.Control->Path());
        _game.TapAt(target.ScreenPoint);
        if (_random.Next(0, 5) == 0)
            _game.TapAt(target.ScreenPoint);
    }

    void TapAnywhere() {
        Remember("tap anywhere");
        _game.TapAt(Anywhere());
    }

    void Drag() {
        Remember("drag");
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        _game.Drag(from, to, Share() * LongestDragSeconds);
    }

    void PressBack() {
        Remember("back");
        _game.Press(Key::Escape);
    }

    /// Random steering alone would never see the end of a wave, and now and then it plays on to a run's end.
    /// While the bot fights, the monkey tries nothing, so that time counts for nothing towards a screen with no way
    /// out: a hero too weak to finish a wave's last enemies and quick enough to dodge them shows the same screen for
    /// as long as the bot keeps it alive.
    void Fight() {
        const auto& scenes = _game.Resolve<ISceneManagementService>();
        const auto& anyPanel = _game.Resolve<IPanelManagementService>().AnyPanelsOpen();
        // Such as by the pause menu, which is no panel.
        const auto& paused = _game.Resolve<IPauseService>();
        const float seconds = _random.Next(0, 4) == 0 ? LongestFightSeconds : BotSeconds;
        Remember(fmt::format("fight for {:.0f} s", seconds));
        const float start = _seconds;
        for (const float end = _seconds + seconds; _seconds < end; _game.Step()) {
            if (scenes.Loading() || scenes.CurrentSceneIndex().Value() != SceneIndex::Gameplay || anyPanel.Value() ||
                paused.IsPaused())
                break;
            Bot(_game).Play(1);
        }
        _changedAt += _seconds - start;
    }

    /// Half the time it is a glance at another app, and otherwise hours away, across the ends of timed events.
    void LookAway() {
        const bool isLong = _random.Next(0, 2) == 0;
        const TimeSpan away = TimeSpan::FromHours(isLong ? Share() * LongestHoursAway : 0);
        Remember(isLong ? fmt::format("background for {:.1f} h", away.TotalHours()) : "background");
        _game.Resolve<Application>().SetFocus(false);
        _game.Wait(1);
        ManualClock& clock = _game.Phone().Clock;
        clock.Set(clock.UtcNow() + away);
        _game.Resolve<Application>().SetFocus(true);
    }

    void Restart() {
        Remember("restart");
        ++_restarts;
        _changedAt = _seconds;
        _game.Restart(TimeSpan::FromHours(Share() * LongestHoursAway));
    }

    /// What was not saved yet is lost.
    void Crash() {
        Remember("crash");
        ++_restarts;
        _changedAt = _seconds;
        _game.Crash();
    }

    bool IsTrapped() {
        if (std::string screen = _game.Tree(); screen != _lastScreen) {
            _lastScreen = std::move(screen);
            _changedAt = _seconds;
        }
        return _seconds - _changedAt > TrappedSeconds;
    }

    /// The scene and the panels open over it, from the bottom.
    std::string ScreenName() {
        const auto& scenes = _game.Resolve<ISceneManagementService>();
        if (scenes.Loading())
            return "Loading";
        std::string name(EnumName(scenes.CurrentSceneIndex().Value()));
        for (const auto& [type, view] : _game.Resolve<IPanelManagementService>().OpenPanels())
            name += " > " + type->Name();
        return name;
    }

    float Share() { return static_cast<float>(_random.NextDouble()); }
    Vec2 Anywhere() { return _game.Resolve<Screen>().Size() * Vec2{Share(), Share()}; }

    void Remember(std::string deed) {
        ++_deedCount;
        _deeds.push_back(std::move(deed));
        if (_deeds.size() > DeedsRemembered)
            _deeds.erase(_deeds.begin());
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        std::string deeds;
        for (const std::string& deed : _deeds)
            deeds += deed + '\n';
        throw PlaytestFailure(
            fmt::format("{} at {:.0f} s, after:\n{}The screen shows:\n{}", reason, _seconds, deeds, _game.Tree()));
    }

    Harness& _game;
    Random _random;
    float _seconds = 0;
    float _changedAt = 0;
    int _deedCount = 0;
    int _restarts = 0;
    bool _drawsEverySecond = false;
    int _framesSinceDrawn = 0;
    TextureReport _textures;
    std::string _lastScreen;
    std::vector<std::string> _deeds;
};

void RunMonkey(CommandLine& arguments, const HarnessOptions& options) {
    const float minutes = arguments.TakeOption("--minutes", 5.0f);
    const int chapter = arguments.TakeOption("--chapter", 0);
    const bool drawsTextures = arguments.TakeFlag("--textures");
    arguments.RequireEnd();

    HarnessOptions start = options;
    start.QuickStart = chapter > 0;
    Harness game(start);
    if (chapter > 0) {
        SkipToChapter(game, chapter);
        game.Restart();
    }
    Monkey monkey(game, options.Seed);
    if (drawsTextures)
        monkey.DrawEverySecond();
    monkey.Play(minutes * 60);
}

const Registered<Command>
    MonkeyCommand({"monkey", "--minutes M [--chapter N] [--textures]",
                   "taps, drags, goes back and restarts at random, as a new player or from a chapter", RunMonkey});

} // namespace

} // namespace brackwold
