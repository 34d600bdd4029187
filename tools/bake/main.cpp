/*
 * Command line of the baker: it finds the project and its folders from where the executable lies,
 * then either bakes art, sounds and bundles in turn, draws a contact sheet to a PNG file, or lists
 * icons. Faults travel as exceptions up to main, which prints them to stderr. Arguments that fit
 * no command print the usage text instead, and both cases end with a failing exit code, so a
 * calling build stops.
 */
#include "bake/art/bake_art.h"
#include "bake/bundles/bake_bundles.h"
#include "bake/core/bake_error.h"
#include "bake/sheet/sheets.h"
#include "bake/sound/bake_sounds.h"

#include <cstdlib>
#include <fstream>
#include <span>

#include <fmt/format.h>

using namespace brackwold;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage:
  bake build                    bakes what has changed; every build runs this
  bake sheet PREFIX OUT.png     a contact sheet of the sprites, or of the art files, that begin with PREFIX
  bake figures PREFIX OUT.png [CLIP...]
                                the same for figures: one pose of each, or four of each CLIP ("all" for every clip)
  bake icons WORD...            lists the icons with one of these words in their name
)";

BakeContext FindContext() {
    // Starting from the executable's real path, not the working directory, gives the same folders
    // wherever the command is run.
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path root = buildFolder;
    while (!fs::exists(root / ArtFolder)) {
        // The file system's root is its own parent, which ends a search that found nothing.
        if (root == root.parent_path())
            throw BakeError(buildFolder.string(), "no folder above this one holds " + ArtFolder.string());
        root = root.parent_path();
    }
    const char* sharedCache = std::getenv("BRACKWOLD_BAKE_CACHE");
    // Output stays beside the executable, so each build folder has its own, while the environment
    // variable can point several of them at one cache.
    return {root, buildFolder / "baked", sharedCache ? sharedCache : buildFolder / "bake-cache"};
}

void Save(const Bitmap& sheet, const std::string& path) {
    // The flush comes before the stream is tested, so that an error in writing the last buffered
    // bytes is noticed too.
    if (!(std::ofstream(path, std::ios::binary) << sheet.ToPng() << std::flush))
        throw BakeError(path, "cannot be written");
}

void ListIcons(const BakeContext& context, std::span<const std::string> words) {
    // Looking up icon names needs only the icon set, so no art files are read.
    const ArtLibrary library({}, context.Root / IconSetFile);
    for (const std::string& word : words)
        fmt::print("{}: {}\n", word, fmt::join(library.IconsNamedLike(word), " "));
}

bool Run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments.front();
    const BakeContext context = FindContext();
    if (command == "build") {
        BakeArt(context);
        BakeSounds(context);
        BakeBundles(context);
    } else if (command == "sheet" && arguments.size() == 3) {
        Save(SpriteSheet(context, arguments[1]), arguments[2]);
    } else if (command == "figures" && arguments.size() >= 3) {
        // With no clips named, the span from index 3 is empty, which FigureSheet takes as one pose
        // for each figure.
        Save(FigureSheet(context, arguments[1], std::span(arguments).subspan(3)), arguments[2]);
    } else if (command == "icons") {
        ListIcons(context, std::span(arguments).subspan(1));
    } else {
        return false;
    }
    return true;
}

} // namespace

#if __has_feature(address_sanitizer)
// Fontconfig, which lays out the labels of the sheets, keeps its configuration until the process is gone.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions it matched when the process ends.
    return "print_suppressions=0";
}
#endif

int main(int count, char** arguments) {
    try {
        if (Run({arguments + 1, arguments + count}))
            return EXIT_SUCCESS;
        fmt::print(stderr, "{}", Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
