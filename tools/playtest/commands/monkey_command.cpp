#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/random/random.h"
#include "engine/application.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/local_store.h"
#include "engine/device/offscreen_renderer.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/gl/texture_report.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/persistence/i_savegame_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/command.h"
#include "playtest/core/script.h"
#include "playtest/run/bot.h"
#include "playtest/run/holdings_ledger.h"
#include "playtest/run/runs.h"

#if BRACKWOLD_DEBUG
#include "base/text/strings.h"
#include "game/devtools/savegames/debug_savegame_config.h"
#endif

#include <map>
#include <span>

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

    /// Also types into the text field that has the focus, and sets the device's clock back as a player may.
    void BeWild() { _isWild = true; }

    /// Prints each deed as it is done, with the screen that it was done on.
    void TellDeeds() {
        _isVerbose = true;
        _ledger.TellTransactions();
    }

    /// Also fills the device's disk now and then, for a while, as a player's phone fills up.
    void FillDisk() { _fillsDisk = true; }

    /// Also has the store answer a purchase now and then as a phone's may: declined, or waiting for a parent's
    /// approval, which comes later.
    void FailStore() { _failsStore = true; }

    void Play(float seconds) {
        Disposer watching;
        _game.OnFrame()
            .Subscribe([this] {
                _ledger.Follow();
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
            WatchHoldings();
            if (const std::optional<std::string> fault = _ledger.Check())
                Fail(*fault);
            ++_deedsOnScreen[ScreenName()];
            if (IsTrapped())
                Fail("This screen has no way out");
        }
        fmt::print("{} deeds and {} restarts in {:.0f} s, on {} screens\n", _deedCount, _restarts, _seconds,
                   _deedsOnScreen.size());
        fmt::print("Ledger: {} transactions, {} of them store purchases, each granted once; their sum matched the "
                   "holdings after every deed; {} purchases closed at the store, each held by the savegame\n",
                   _ledger.TransactionCount(), _ledger.StoreGrants(), _ledger.StoreClosings());
        for (const auto& [kind, deeds] : _deedsOfKind)
            fmt::print("{} {}; ", deeds, kind);
        fmt::print("\n");
        for (const auto& [screen, deeds] : _deedsOnScreen)
            fmt::print("  {:>5} {}\n", deeds, screen);
        for (const auto& [currency, rise] : _largestRise)
            if (rise.Amount > 0)
                fmt::print("Largest rise of {} in one deed: {}, at {:.0f} s by {}\n", EnumName(currency), rise.Amount,
                           rise.Seconds, rise.Deed);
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
    struct Rise {
        std::int64_t Amount = 0;
        float Seconds = 0;
        std::string Deed;
    };

    void Act() {
        // A text field that has the focus is mostly typed into, as a player who tapped it would.
        if (_isWild && _game.Resolve<Input>().WantsText() && _random.Next(0, 3) != 0) {
            TypeText();
            return;
        }
        struct Habit {
            int Weight;
            void (Monkey::*Do)();
        };
        static constexpr Habit habits[] = {
            {220, &Monkey::TapControl},
            {40, &Monkey::TapAnywhere},
            {60, &Monkey::Drag},
            {25, &Monkey::PressBack},
            {40, &Monkey::Fight},
            {4, &Monkey::LookAway},
            {2, &Monkey::Restart},
            {1, &Monkey::Crash},
            // The wilder habits come last and only when asked for, so that a seed plays as it did without them.
            {3, &Monkey::TurnClockBack},
            {3, &Monkey::FillOrEmptyDisk},
            {6, &Monkey::AnswerAtTheStore}};
        constexpr std::size_t TameHabits = 8;
        std::vector<Habit> offered(std::begin(habits), std::begin(habits) + TameHabits);
        if (_isWild)
            offered.push_back(habits[TameHabits]);
        if (_fillsDisk)
            offered.push_back(habits[TameHabits + 1]);
        if (_failsStore)
            offered.push_back(habits[TameHabits + 2]);
        int total = 0;
        for (const Habit& habit : offered)
            total += habit.Weight;
        int roll = _random.Next(0, total);
        const auto habit = std::ranges::find_if(offered, [&](const Habit& each) { return (roll -= each.Weight) < 0; });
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

    /// Names as players type them: empty, short, long, with letters of other scripts, or with marks that a careless
    /// query or path would take for its own.
    void TypeText() {
        static constexpr std::string_view texts[] = {"",
                                                     "a",
                                                     "Monkey",
                                                     "Ünïcødé 名前 🐒",
                                                     "  spaced  ",
                                                     "x'); DROP TABLE guilds;--",
                                                     "../../savegame",
                                                     "%s%n{}",
                                                     "\\\"\n\t"};
        std::string text(_random.Pick(std::span(texts)));
        if (_random.Next(0, 4) == 0)
            text = std::string(static_cast<std::size_t>(_random.Next(30, 300)), 'W');
        Remember(fmt::format("type {:?}", text));
        _game.Type(text);
        if (_random.Next(0, 2) == 0)
            _game.Press(Key::Enter);
    }

    /// The disk is full, or has room again. While it is full every write of the game's files fails, as on a phone
    /// that has filled up; the store's records are spared, as a phone's store keeps them apart.
    void FillOrEmptyDisk() {
        _isDiskFull = !_isDiskFull;
        Remember(_isDiskFull ? "disk full" : "disk has room");
        _game.Phone().Files.SetFull(_isDiskFull, "store");
    }

    /// How the store answers the next purchase, or the deferred purchases settled, as a parent approves them. A store
    /// that fails a purchase outright, or calls a product owned that its account does not hold, is left out: the game
    /// logs either as the error it is, and nothing was paid. What the account owns it refuses by itself.
    void AnswerAtTheStore() {
        static constexpr std::pair<std::string_view, StoreAnswer> answers[] = {{"declined", StoreAnswer::Declined},
                                                                               {"deferred", StoreAnswer::Deferred}};
        auto& store = _game.Resolve<LocalStore>();
        if (_random.Next(0, 4) == 0) {
            Remember("store settles");
            store.SettleDeferred();
            return;
        }
        const auto& [name, answer] = _random.Pick(std::span(answers));
        Remember(fmt::format("store answers {}", name));
        store.SetNextAnswer(answer);
    }

    /// A player who sets the device's date back, in the game or while it is closed, to have a timer over sooner.
    void TurnClockBack() {
        const TimeSpan back = TimeSpan::FromHours(Share() * LongestHoursAway);
        const bool whileClosed = _random.Next(0, 2) == 0;
        Remember(fmt::format("clock back by {:.1f} h{}", back.TotalHours(), whileClosed ? " while closed" : ""));
        ManualClock& clock = _game.Phone().Clock;
        if (!whileClosed) {
            clock.Set(clock.UtcNow() - back);
            return;
        }
        ++_restarts;
        _changedAt = _seconds;
        _ledger.Stop();
        _game.Quit();
        clock.Set(clock.UtcNow() - back);
        _game.Launch();
        RequireSavegameLoaded();
    }

    void Restart() {
        Remember("restart");
        ++_restarts;
        _changedAt = _seconds;
        _ledger.Stop();
        _game.Restart(TimeSpan::FromHours(Share() * LongestHoursAway));
        RequireSavegameLoaded();
    }

    /// What was not saved yet is lost.
    void Crash() {
        Remember("crash");
        ++_restarts;
        _changedAt = _seconds;
        // Putting back the files as they were before the lost writes takes no room on a real disk.
        _game.Phone().Files.SetFull(false);
        _ledger.Stop();
        _game.Crash();
        _game.Phone().Files.SetFull(_isDiskFull, "store");
        RequireSavegameLoaded();
    }

    /// A savegame that the game wrote itself must load again, even one cut short by a crash.
    void RequireSavegameLoaded() {
        if (const std::optional<StorageNotice> notice = _game.Resolve<ISavegameService>().StartNotice())
            Fail(fmt::format("The savegame did not load ({})", EnumName(notice->Type)));
    }

    /// No holding may go below zero, and each rise is kept, so that a rise far beyond any reward shows.
    void WatchHoldings() {
        const auto* currencies = _game.TryResolve<ICurrenciesPersistence>();
        if (!currencies)
            return;
        std::map<CurrencyType, std::int64_t> held;
        std::string changes;
        for (const CurrencyType currency : currencies->Currencies()) {
            const std::int64_t amount = currencies->GetCurrency(currency).Value();
            if (amount < 0)
                Fail(fmt::format("The player holds {} {}", amount, EnumName(currency)));
            const auto before = _held.find(currency);
            const std::int64_t change = before == _held.end() ? 0 : amount - before->second;
            if (Rise& largest = _largestRise[currency]; change > largest.Amount)
                largest = {change, _seconds, _deeds.empty() ? "" : _deeds.back()};
            if (_isVerbose && change != 0)
                changes += fmt::format(" {} {:+}", EnumName(currency), change);
            held[currency] = amount;
        }
        if (!changes.empty())
            fmt::print("           holds{}\n", changes);
        _held = std::move(held);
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
        ++_deedsOfKind[deed.substr(0, deed.find(' '))];
        if (_isVerbose)
            fmt::print("{:7.1f} s  {}  on {}\n", _seconds, deed, ScreenName());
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
    bool _isWild = false;
    bool _isVerbose = false;
    bool _fillsDisk = false;
    bool _failsStore = false;
    bool _isDiskFull = false;
    int _framesSinceDrawn = 0;
    TextureReport _textures;
    std::string _lastScreen;
    std::vector<std::string> _deeds;
    std::map<std::string, int> _deedsOfKind;
    std::map<std::string, int> _deedsOnScreen;
    std::map<CurrencyType, std::int64_t> _held;
    std::map<CurrencyType, Rise> _largestRise;
    HoldingsLedger _ledger{_game};
};

#if BRACKWOLD_DEBUG
/// Adopts the first of the debug savegames whose name holds the words, as their panel does, and launches on it.
void LoadDebugSavegame(Harness& game, std::string_view name) {
    const auto& config = game.Resolve<const DebugSavegameConfig>();
    std::vector<const DebugSavegameData*> savegames;
    savegames.reserve(config.Savegames.size() + config.ProgressSavegames.size() +
                      config.PlayerProgressSavegames.size());
    for (const DebugSavegameData& savegame : config.Savegames)
        savegames.push_back(&savegame);
    for (const DebugSavegameData& savegame : config.ProgressSavegames)
        savegames.push_back(&savegame);
    for (const DebugPlayerSavegameData& player : config.PlayerProgressSavegames)
        savegames.push_back(&player.DebugSavegameData);
    const auto found = std::ranges::find_if(savegames, [&](const DebugSavegameData* savegame) {
        return ToLower(savegame->Name).find(ToLower(name)) != std::string::npos;
    });
    if (found == savegames.end())
        throw UsageError(fmt::format("no debug savegame's name holds '{}'", name));
    if (!game.Resolve<ISavegameService>().Overwrite((*found)->SavegameText()))
        throw PlaytestFailure(fmt::format("the debug savegame \"{}\" does not load", (*found)->Name));
    game.Restart();
}
#endif

void RunMonkey(CommandLine& arguments, const HarnessOptions& options) {
    const float minutes = arguments.TakeOption("--minutes", 5.0f);
    const int chapter = arguments.TakeOption("--chapter", 0);
    const std::optional<std::string> savegame = arguments.TakeOption("--savegame");
    const bool drawsTextures = arguments.TakeFlag("--textures");
    const bool isWild = arguments.TakeFlag("--wild");
    const bool isVerbose = arguments.TakeFlag("--verbose");
    const bool fillsDisk = arguments.TakeFlag("--full-disk");
    const bool failsStore = arguments.TakeFlag("--store-faults");
    const std::optional<std::string> before = arguments.TakeOption("--before");
    arguments.RequireEnd();

    if (fillsDisk && options.DataPath)
        throw UsageError("--full-disk fills the device's files in memory, without --data-dir");
    HarnessOptions start = options;
    start.QuickStart = chapter > 0 || savegame;
    Harness game(start);
    if (savegame) {
#if BRACKWOLD_DEBUG
        LoadDebugSavegame(game, *savegame);
#else
        throw UsageError("the debug savegames exist in debug builds alone");
#endif
    }
    if (chapter > 0) {
        SkipToChapter(game, chapter);
        game.Restart();
    }
    // Steps of a script, one after each semicolon, that set up what random taps would never reach.
    if (before) {
        std::string steps = *before;
        std::ranges::replace(steps, ';', '\n');
        RunScript(game, steps, "--before");
    }
    Monkey monkey(game, options.Seed);
    if (drawsTextures)
        monkey.DrawEverySecond();
    if (isWild)
        monkey.BeWild();
    if (isVerbose)
        monkey.TellDeeds();
    if (fillsDisk)
        monkey.FillDisk();
    if (failsStore)
        monkey.FailStore();
    monkey.Play(minutes * 60);
}

const Registered<Command> MonkeyCommand(
    {"monkey",
     "--minutes M [--chapter N] [--savegame NAME] [--before STEPS] [--wild] [--full-disk] [--store-faults] [--verbose] "
     "[--textures]",
     "taps, drags, goes back and restarts at random, as a new player, from a chapter or from a debug "
     "savegame",
     RunMonkey});

} // namespace

} // namespace brackwold
