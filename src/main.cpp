/*
 * Starts the desktop game from its command line and turns what stops it into a message and an exit
 * code. Play checks the options before it opens the data folder, then builds window, device,
 * engine and game, each on what stands before it, and stays in the main loop. A second start on a
 * folder in use can hand its link to the running copy and end. A usage error is told on standard
 * error alone, while other failures also open a box.
 */
#include "backend/server/http_client.h"
#include "base/log/log.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/i_audio_output.h"
#include "engine/device/command_line.h"
#include "engine/device/data_folder.h"
#include "engine/device/desktop_device.h"
#include "engine/device/link_inbox.h"
#include "engine/device/local_store.h"
#include "engine/device/main_loop.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_catalog.h"
#include "game/app/game.h"

#include <cstdlib>

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr std::string_view Usage = R"(Usage: brackwold [--data-dir DIR] [--link URL] [--backend URL [--store-key FILE]]

  --data-dir DIR  where progress and settings are kept (default: $XDG_DATA_HOME/brackwold)
  --link URL      opens the game at a link, such as brk://brackwold?shop; given to a second start, it goes to
                  the copy that is running
  --backend URL   plays against a shared server, such as http://127.0.0.1:8440, in place of the game's own service
  --store-key FILE
                  with --backend: the key that the sample store signs its receipts with, as the server's operators
                  hand it out; the server refuses the receipts of any other

Drag with the mouse or use the arrow keys to steer. Escape goes back.
)";

// Returns normally after --help, after handing a link over and when the main loop ends; failures
// leave as exceptions, which main reports.
void Play(CommandLine arguments) {
    if (arguments.TakeFlag("--help")) {
        fmt::print("{}", Usage);
        return;
    }
    const std::optional<std::string> dataPath = arguments.TakeOption("--data-dir");
    const std::string link = arguments.TakeOption("--link").value_or("");
    const std::string backend = arguments.TakeOption("--backend").value_or("");
    const std::optional<std::string> storeKeyFile = arguments.TakeOption("--store-key");
    std::string storeKey;
    try {
        // The parsed result is dropped: the call is here so that a malformed address ends as a
        // usage error before a folder or a window is opened.
        if (!backend.empty())
            BackendUrl::Parse(backend);
        if (storeKeyFile)
            storeKey = LocalStore::ReadSigningKey(*storeKeyFile);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    // Has to follow the last TakeOption, since an option not yet taken would still be left over
    // here.
    arguments.RequireEnd();

    const std::filesystem::path dataFolderPath =
        dataPath ? std::filesystem::path(*dataPath) : DataFolder::DefaultPath();
    // Optional so that it can be built inside the try and still live until the game ends.
    std::optional<DataFolder> dataFolder;
    try {
        dataFolder.emplace(dataFolderPath);
    } catch (const FolderInUse&) {
        // As on a phone, a link opens the game that runs rather than a second one.
        if (link.empty())
            throw;
        LinkInbox::Send(dataFolderPath, link);
        fmt::print("brackwold: the link went to the copy that is running\n");
        return;
    }
    // Some disks have no named pipes: the game still runs there, and only takes no links from a second start.
    std::optional<LinkInbox> links;
    // After a failure links stays empty, and the loop below then has no links to pass on.
    try {
        links.emplace(dataFolder->Path());
    } catch (const FileError& error) {
        LogWarning("{}", error.what());
    }
    AudioDeviceSearch audio(Assets::Installed());
    Window window;
    // The icon is an extra: without one in the catalog the window simply opens as it is.
    if (const Sprite* icon = Assets::Installed().Shared<SpriteCatalog>().Find("app/icon"))
        window.SetIcon(*icon);
    DesktopDevice desktop(dataFolder->Path(), window);
    // The engine gets a pointer to this local. Declared before the engine, it is destroyed after
    // it, and the order of these declarations has to stay so.
    const Device device = desktop.Services();
    Engine engine({.Host = &device});
    engine.Services().Resolve<PhysicsWorld>().SetInterpolating(true);
    engine.Services().Resolve<AudioMixer>().SetOutput(audio.Take());
    const Game game(engine, {.LaunchUrl = link, .BackendUrl = backend, .StoreSigningKey = storeKey});
    auto& application = engine.Services().Resolve<Application>();
    RunMainLoop(engine, window, [&] {
        for (std::string& received : links ? links->Take() : std::vector<std::string>())
            application.ActivateDeepLink(std::move(received));
    });
}

/// Says why the game stopped, on standard error and in a box: a player who started the game from a menu never sees
/// standard error.
void Refuse(const std::string& reason) {
    fmt::print(stderr, "brackwold: {}\n", reason);
    ShowRefusal("Brackwold", reason);
}

} // namespace
} // namespace brackwold

int main(int count, char** arguments) {
    try {
        brackwold::Play({count, arguments});
        return EXIT_SUCCESS;
    } catch (const brackwold::UsageError& error) {
        fmt::print(stderr, "brackwold: {}; see --help\n", error.what());
    } catch (const std::exception& error) {
        brackwold::Refuse(error.what());
    }
    // Both handlers fall through to here, so a usage error and a failed game end with the same
    // exit code.
    return EXIT_FAILURE;
}
