/*
 * Makes or lists pictures: the arguments set up one Gallery, and each registered section adds to
 * it under its own guard.
 */
#include "base/log/log.h"
#include "playtest/core/command.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

void Run(CommandLine& arguments, const HarnessOptions& options) {
    const bool listOnly = arguments.TakeFlag("--list");
    const std::string folder = listOnly ? "" : arguments.Take("DIR");
    Gallery gallery(folder, arguments.TakeOr(""), options, listOnly);
    // Has to follow the Gallery, whose filter is the last argument taken.
    arguments.RequireEnd();
    for (const GallerySection& section : Registered<GallerySection>::All())
        RunGuarded(section.Name, [&] { section.Fill(gallery); });
    if (gallery.IsEmpty())
        throw UsageError("no picture has FILTER in its name");
}

const Registered<Command> Pictures({"gallery", "DIR|--list [FILTER]",
                                    "makes the pictures that have FILTER in their names, or lists their names", Run});

} // namespace
} // namespace brackwold
