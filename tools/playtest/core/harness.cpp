/*
 * Runs the game on a headless device in fixed frames, each of which also moves the device's clock.
 * Launch builds the engine and then the game on it, and Quit takes them down in reverse; Restart,
 * Crash and the destructor build on these two. The device, its files, the options and the mix
 * outlast a launch, while anything resolved from the engine is gone after Quit. Launching and
 * waiting both run their frames through Step, so pacing, frame observers and the recording apply
 * there too.
 */
#include "playtest/core/harness.h"

#include "base/files/disk_file_system.h"
#include "base/log/log.h"
#include "base/time/system_clock.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/data_folder.h"
#include "engine/device/offscreen_renderer.h"
#include "engine/input/screen.h"
#include "engine/render/render_system.h"
#include "game/app/game.h"
#include "game/localisation/text_catalog.h"
#include "game/online/cloud/remote_cloud_sdk_service.h"
#include "playtest/core/mix_recorder.h"

#include <algorithm>
#include <map>
#include <thread>

#include <fmt/format.h>

namespace brackwold {

namespace {

// A scope comes after all those below it, and later children before earlier ones: with children A
// and B, and C below B, the order is C, B, A, scope.
void CollectInnermostFirst(Container& scope, std::vector<Container*>& scopes) {
    const std::vector<Container*> children = scope.LiveChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        CollectInnermostFirst(**child, scopes);
    scopes.push_back(&scope);
}

void ReportMissingTerms(TextCatalog& texts) {
    for (const std::string& term : texts.MissingTerms())
        LogError("The term '{}' was shown, but has no text", term);
    texts.ForgetMissingTerms();
}

} // namespace

struct Harness::Disk {
    explicit Disk(const std::filesystem::path& path) : Folder(path), Files(path) {}

    DataFolder Folder;
    DiskFileSystem Files;
};

// Members are built in the order of their declaration, not of this list: _device takes a pointer
// into _disk, so it must stay declared after it.
Harness::Harness(HarnessOptions options)
    : _options(std::move(options)),
      _phone(_options.Seed),
      _disk(_options.DataPath ? std::make_unique<Disk>(*_options.DataPath) : nullptr),
      _mix(_options.MixFile ? std::make_unique<MixRecorder>(*_options.MixFile) : nullptr),
      _device(_phone.Services(_disk ? &_disk->Files : nullptr)) {
    if (_options.StartsAtTheWallClock)
        _phone.Clock.Set(SystemClock().UtcNow());
    Launch();
}

Harness::~Harness() {
    Quit();
}

void Harness::Launch() {
    // The old engine has to go first, as the assignment below would otherwise build the new one
    // while the old still lives.
    Quit();
    _engine = std::make_unique<Engine>(EngineOptions{.Files = _options.Content, .Host = &_device});
    _options.Shape.ApplyTo(_engine->Services().Resolve<Screen>());
    _sounds.Clear();
    _engine->Services().Resolve<AudioMixer>().SetOutput(
        _sounds.Wrap(_mix ? _mix->MakeOutput(_engine->Services().Resolve<Assets>()) : MakeSilentOutput()));
    // The exchange empties the link, so only the first launch of a game gets it and a restart
    // comes without.
    if (_options.StartsGame)
        _game = std::make_unique<Game>(*_engine, GameOptions{.QuickStart = _options.QuickStart,
                                                             .LaunchUrl = std::exchange(_options.LaunchUrl, {}),
                                                             .BackendUrl = _options.BackendUrl,
                                                             .StoreSigningKey = _options.StoreSigningKey});
    Step();
    _network = _game ? TryResolve<RemoteCloudSdkService>() : nullptr;
    if (_game && _options.QuickStart)
        WaitUntil([this] { return !_game->IsStarting() || _game->IsAskingAboutTheSavegame(); }, "the first scene");
}

void Harness::Quit() {
    if (_game)
        ReportMissingTerms(_engine->Services().Resolve<Assets>().Shared<TextCatalog>());
    // The pointer leads into the running game, and the game holds on to the engine, so they are
    // let go in this order.
    _network = nullptr;
    _game.reset();
    _engine.reset();
}

// The clock jumps while nothing runs: a day away costs no frames, where Wait would run 5,184,000.
void Harness::Restart(TimeSpan timeAway) {
    Quit();
    _phone.Clock.Advance(timeAway);
    Launch();
}

// Quit may still save, so the files are copied beforehand and put back after it: new ones are
// deleted, and changed or removed ones are written again.
void Harness::Crash() {
    std::map<std::string, std::string> before;
    for (const std::string& path : Files().List(""))
        before[path] = Files().Read(path).value_or("");
    Quit();
    for (const std::string& path : Files().List("")) {
        if (!before.contains(path))
            Files().Delete(path);
    }
    for (const auto& [path, content] : before) {
        if (Files().Read(path) != content)
            Files().Write(path, content);
    }
    Launch();
}

void Harness::SetScreen(const ScreenShape& shape) {
    _options.Shape = shape;
    shape.ApplyTo(GetEngine().Services().Resolve<Screen>());
    // The canvases lay themselves out anew in the next frame, and a list hears of its new window in the frame after,
    // when what fits itself to the list (the arena's tower, its sky) moves again: a tap found before would aim at the
    // old places, where the player saw nothing for longer than a frame.
    Step();
    Step();
}

Engine& Harness::GetEngine() const {
    if (!_engine)
        throw PlaytestFailure("the game is not running");
    return *_engine;
}

std::vector<Container*> Harness::Scopes() const {
    std::vector<Container*> scopes;
    CollectInnermostFirst(GetEngine().Services(), scopes);
    return scopes;
}

void* Harness::TryResolve(TypeId type) const {
    for (Container* scope : Scopes())
        if (void* found = scope->TryResolve(type))
            return found;
    return nullptr;
}

void Harness::Pace() {
    double pace = _options.GameSecondsPerWallSecond;
    // While a request is on its way, an unlimited pace or one of 4 becomes 1, but 0.5 stays.
    if (_network && _network->IsAwaitingTheNode())
        pace = pace > 0 ? std::min(pace, 1.0) : 1.0;
    if (pace <= 0) {
        // Forgetting the pace makes the next limited frame start a new count.
        _pace = 0;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto due = _paceStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(_pacedSeconds / pace));
    if (pace != std::exchange(_pace, pace) || due < now) {
        // A slow frame, a first one or a new pace: the game is not held back to catch up, nor let run ahead to.
        _paceStart = now;
        _pacedSeconds = 0;
    } else {
        std::this_thread::sleep_until(due);
    }
    // Counts the frame about to run, so that the next is held back for it: at pace 2, 30 frames
    // are due after 0.25 s.
    _pacedSeconds += FrameLoop::FixedDeltaTime;
}

void Harness::Step(int frames) {
    for (; frames > 0; --frames) {
        Pace();
        _frames.OnNext({});
        _phone.Clock.Advance(TimeSpan::FromSeconds(FrameLoop::FixedDeltaTime));
        GetEngine().RunFrame();
        if (_mix)
            _mix->Render(FrameLoop::FixedDeltaTime);
    }
}

void Harness::Wait(float seconds) {
    Step(RoundToInt(seconds / FrameLoop::FixedDeltaTime));
}

// The condition is checked before the first frame and after the last, so 0 seconds still checks
// once, and 30 s allows 1800 frames.
void Harness::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    for (int frames = RoundToInt(seconds / FrameLoop::FixedDeltaTime); !condition(); --frames) {
        if (frames <= 0)
            throw PlaytestFailure(fmt::format("waited {} s for {}. The screen shows:\n{}", seconds, what, Tree()));
        Step();
    }
}

void Harness::SavePicture(const std::filesystem::path& file, int height) const {
    const Vec2 screen = Resolve<Screen>().Size();
    const int width = RoundToInt(static_cast<float>(height) * screen.X / screen.Y);
    // A bare file name has no parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), width, height).SavePng(file);
}

} // namespace brackwold
