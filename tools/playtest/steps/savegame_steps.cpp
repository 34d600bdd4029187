/*
 * Spoils, locks or relabels the player's saved data, so that a script can see how the game copes,
 * and checks which files are left. `tamper` remembers each content it writes, and `expect-kept`
 * searches the files for those contents, so it has something to check only after a `tamper` in the
 * same process. Steps that need the game to read changed data quit and launch it themselves;
 * `unwritable` acts on the running game.
 */
#include "base/files/memory_file_system.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

using SavegameConstants::SavegameBackupPath;
using SavegameConstants::SavegameFilePath;

/// What `tamper` wrote, which `expect-kept` looks for.
std::vector<std::string>& Tampered() {
    // Lives as long as the process and is not cleared here, so contents from several `tamper`
    // steps add up and `expect-kept` wants them all.
    static std::vector<std::string> contents;
    return contents;
}

std::vector<const char*> PathsOf(std::string_view which) {
    if (which == "main")
        return {SavegameFilePath};
    if (which == "backup")
        return {SavegameBackupPath};
    if (which == "both")
        return {SavegameFilePath, SavegameBackupPath};
    if (which == "preferences")
        return {"preferences.json"};
    throw UsageError("WHICH is main, backup, both or preferences");
}

std::string ContentOf(std::string_view kind, const std::string& current) {
    // The length is given because the text holds a zero byte: without it the string would end
    // there, with 18 bytes instead of 20.
    if (kind == "damaged")
        return std::string("\x89\x01 not a savegame \x00\xff", 20);
    // Doubled braces are how fmt writes single ones. The version is one above the newest that this
    // build knows.
    if (kind == "newer")
        return fmt::format(R"({{"Id": "from-the-future", "Version": {}, "Data": {{}}}})",
                           SavegameConstants::SavegameVersion + 1);
    // 100 << 20 is 104,857,600 spaces, put behind the current content, which itself stays
    // unchanged.
    if (kind == "huge")
        return current + std::string(100 << 20, ' ');
    throw UsageError("KIND is damaged, newer or huge");
}

void Tamper(Harness& game, CommandLine& words) {
    const std::vector<const char*> paths = PathsOf(words.Take("WHICH"));
    const std::string kind = words.Take("KIND");
    game.Quit();
    for (const char* path : paths) {
        // Read only after Quit, so that it includes what the game may write while stopping. A file
        // that does not exist counts as empty.
        std::string content = ContentOf(kind, game.Files().Read(path).value_or(""));
        game.Files().Write(path, content);
        // Moved only after the write, which still needs the content.
        Tampered().push_back(std::move(content));
    }
    game.Launch();
}

void ExpectKept(Harness& game, CommandLine&) {
    const std::vector<std::string> paths = game.Files().List("");
    for (const std::string& content : Tampered()) {
        const bool isKept = std::ranges::any_of(paths, [&](const std::string& path) {
            // The size is compared first, which spares reading a huge file that cannot match. The
            // path does not matter: a file that was moved aside under another name still counts as
            // kept.
            return game.Files().Size(path) == content.size() && game.Files().Read(path) == content;
        });
        if (!isKept)
            throw PlaytestFailure(fmt::format("a tampered file of {} bytes is gone; the files are {}", content.size(),
                                              fmt::join(paths, ", ")));
    }
}

void ExpectFiles(Harness& game, CommandLine& words) {
    const std::string folder = words.Take("FOLDER");
    const auto count = words.TakeNumber<std::size_t>("COUNT");
    const std::vector<std::string> paths = game.Files().List(folder);
    if (paths.size() != count)
        throw PlaytestFailure(fmt::format("{} holds {}", folder, fmt::join(paths, ", ")));
}

MemoryFileSystem& FilesInMemory(Harness& game) {
    // Compares addresses: only when the game runs on the phone's own memory files can they be made
    // to fail.
    if (&game.Files() != &game.Phone().Files)
        throw UsageError("this step works on files in memory, without --data-dir");
    return game.Phone().Files;
}

void Unwritable(Harness& game, CommandLine& words) {
    const std::string which = words.Take("WHICH|off");
    MemoryFileSystem& files = FilesInMemory(game);
    // Both savegame files are unlocked first, so `unwritable main` followed by `unwritable backup`
    // leaves only the backup locked.
    for (const char* path : {SavegameFilePath, SavegameBackupPath})
        files.MakeWritable(path);
    // Set on each call, so any word but `all` also ends a full disk.
    files.SetFull(which == "all");
    if (which != "off" && which != "all") {
        for (const char* path : PathsOf(which))
            files.MakeUnwritable(path);
    }
}

void SetSavegameId(Harness& game, CommandLine& words) {
    const std::string id = words.TakeRest("TEXT");
    // The boot screen shows the id that the last launch put into the preferences.
    game.Resolve<ISavegameService>().Savegame().Id = id;
    // Both places get the id while the game still runs, since its services are needed to reach
    // them.
    game.Resolve<IPreferencesManager>().SetUserId(id);
    game.Quit();
    game.SetQuickStart(false);
    game.Launch();
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"tamper", "WHICH KIND",
          "quits, makes the main savegame file, the backup, both or the preferences damaged, newer or huge "
          "(over 100 MB), and launches",
          Tamper}),
    Step({"expect-kept", "", "fails unless every file that tamper wrote is still there, whole, by some name",
          ExpectKept}),
    Step({"expect-files", "FOLDER COUNT", "fails unless a folder of the data holds that many files", ExpectFiles}),
    Step({"unwritable", "WHICH|all|off",
          "makes the main savegame file, the backup or both fail to change, as a locked file does, or every "
          "file fail to be written, as on a full disk",
          Unwritable}),
    Step({"savegame-id", "TEXT",
          "gives the savegame another id, and launches as a player does, onto the boot screen that shows it",
          SetSavegameId}),
};

} // namespace
} // namespace brackwold
