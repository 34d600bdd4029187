#pragma once

#include "base/inject/container.h"
#include "engine/device/headless_device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "playtest/core/screen_shape.h"
#include "playtest/core/sound_log.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace brackwold {

class Game;
class MixRecorder;
class Node;
class RemoteCloudSdkService;

/// The game did not do what a script or a test expected of it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    std::uint64_t Seed = 1;

    /// With none, the player's files start empty and stay in memory.
    std::optional<std::filesystem::path> DataPath;

    /// Null for the installed content.
    Assets* Content = nullptr;

    /// Off for the engine alone, as in its benchmarks.
    bool StartsGame = true;

    /// A launch skips the consent panel and ends on the first scene, and scenes switch without fades.
    bool QuickStart = true;

    /// The link that the game is launched with, as by `--link`.
    std::string LaunchUrl;

    /// A shared server to play against, as by the game's `--backend`; empty for the game's own service. Its answers
    /// come on the network's time, not the game's.
    std::string BackendUrl;

    /// At most this many of the game's seconds a second of the wall clock; 0 lets the game's clock run as fast as it
    /// can. Against a shared server the game's own time-outs (15 s for a call) must leave the network its time: while
    /// a request is on its way the clock never runs ahead of the wall's, whatever this says, or on a loaded machine a
    /// call that the node answered in a second timed out, and the game waited out its pause before trying again.
    float GameSecondsPerWallSecond = 0;
    /// The device's clock starts at the wall clock's time, as a phone's does, rather than at a fixed date: against a
    /// shared server, whose clock is the real one, cooldowns, expiries and a mission's days read as a player sees them.
    bool StartsAtTheWallClock = false;

    /// The key that the sample store signs with, as by the game's `--store-key`; empty for its own.
    std::string StoreSigningKey;

    /// Where to write what the player would hear, as a WAV file. See MixRecorder.
    std::optional<std::filesystem::path> MixFile;

    /// The headless screen, as by `--screen` and `--safe-area`.
    ScreenShape Shape;
};

/// The real game on a headless device, played from outside: time passes only when asked to, and taps go through the
/// same input and hit-testing as a player's. Nothing is drawn unless a picture is taken. One exists at a time.
///
///     Harness game;
///     game.Tap("shopButton");
///     game.Restart(TimeSpan::FromDays(1));
///     EXPECT_EQ(game.Resolve<IWallet>().Gold(), 100);
///
/// A node is named by its own name, by a path whose steps may skip levels ("ShopPanel/closeButton"), or by the text
/// that it shows; a script's steps take only what a player could see, not what a panel in front of its own covers.
/// Points are screen points (see Screen). What cannot be done throws PlaytestFailure.
class Harness {
public:
    /// How much game time a wait may take unless it says otherwise.
    static constexpr float PatienceSeconds = 30;
    static constexpr int PictureHeight = 1280;

    /// Launches the game and runs at least one frame. A quick start waits for the first scene, or for the player to
    /// answer what the game says about the savegame.
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// These two last across restarts.
    HeadlessDevice& Phone() { return _phone; }
    IFileSystem& Files() const { return _device.Files; }

    Engine& GetEngine() const;

    /// The newest of the deepest scopes: that of the screen which the player is on.
    Container& InnermostScope() const { return *Scopes().front(); }

    /// Asks the innermost scope first, and then every other.
    template <typename T>
    T* TryResolve() const {
        return static_cast<T*>(TryResolve(TypeIdOf<T>));
    }

    template <typename T>
    T& Resolve() const {
        T* found = TryResolve<T>();
        return found ? *found : InnermostScope().Resolve<T>();
    }

    /// Frames are a sixtieth of a second, and move the device's clock along.
    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = PatienceSeconds);

    /// Runs before each frame, until the result is disposed, and also after a restart. This is how a bot plays along.
    Observable<Unit> OnFrame() const { return _frames; }

    /// Quits as a player would. While the game is closed, its files and the clock can be tampered with.
    void Quit();
    void Launch();
    /// From the next launch on.
    void SetQuickStart(bool isQuick) { _options.QuickStart = isQuick; }
    void Restart(TimeSpan timeAway = {});
    /// Ends the game without letting it write anything, as when the process dies, and launches again.
    void Crash();
    /// Reshapes the screen, as a resized window or a turned tablet would, and keeps the shape across restarts. It runs
    /// the one frame in which the interface takes the new shape, so that what follows finds everything in its new
    /// place.
    void SetScreen(const ScreenShape& shape);

    /// Waits until a tap can reach the node, as it can once a panel has opened, and until its control would take
    /// the tap (see TakesTaps), and taps it. A control that stays disabled fails, as a player could not use it.
    void Tap(std::string_view node);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);

    /// Holds the key for at least one frame.
    void Press(Key key, float seconds = 0);
    void Type(std::string_view text);

    /// Where a tap would reach the node, waiting for that as Tap does.
    Vec2 Reach(std::string_view node);

    /// Whether a tap can reach the node now, but no control that it reaches would act on it, as on a greyed button.
    bool IsDisabled(std::string_view node) const;

    /// The foremost such node that is on the screen, covered or not, or active on the field. Null if there is none.
    Node* Find(std::string_view node) const;
    /// The same, but only of those that the player can see: not where a panel in front of its own lies over them (see
    /// CoverTest). A check that something is there reads this; one that it has gone reads Find, or it would pass on
    /// a panel that is still there, only beneath another.
    Node* FindInSight(std::string_view node) const;

    /// Whether any text on the screen contains this one, covered or not.
    bool Shows(std::string_view text) const;
    /// Whether any text that the player can see contains it.
    bool ShowsInSight(std::string_view text) const;

    /// What is on the screen, one widget a line.
    std::string Tree() const;

    /// The effects that have started since the last tap began, or since the launch (see SoundLog).
    const std::vector<std::string>& SoundsSinceTap() const { return _sounds.Started(); }

    /// Writes a PNG of the screen, creating its folder.
    void SavePicture(const std::filesystem::path& file, int height = PictureHeight) const;

private:
    struct Disk;

    /// Innermost first.
    std::vector<Container*> Scopes() const;
    /// With mustTakeTaps, also waits until the control that the tap reaches would act on it.
    Vec2 Reach(std::string_view node, bool mustTakeTaps);
    void* TryResolve(TypeId type) const;

    /// Holds a frame back while the game's clock is ahead of GameSecondsPerWallSecond, or of the wall's while the game
    /// awaits the shared server.
    void Pace();

    HarnessOptions _options;
    /// Where the pace counts from, and the game's seconds since then; a frame that falls behind, or a change of pace,
    /// starts a new count.
    std::chrono::steady_clock::time_point _paceStart;
    double _pacedSeconds = 0;
    double _pace = 0;
    /// The game's way to a shared server, if it has one.
    const RemoteCloudSdkService* _network = nullptr;
    HeadlessDevice _phone;
    std::unique_ptr<Disk> _disk;
    std::unique_ptr<MixRecorder> _mix;
    SoundLog _sounds;
    Device _device;
    Subject<Unit> _frames;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Game> _game;
};

} // namespace brackwold
