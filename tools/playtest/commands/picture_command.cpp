/*
 * Poses one template in a newly launched game and saves its picture, with options left out keeping
 * the values a new TemplatePose starts with, as each is passed in as its own fallback.
 */
#include "playtest/core/command.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

void Run(CommandLine& arguments, const HarnessOptions& options) {
    TemplatePose pose;
    pose.Seconds = arguments.TakeOption("--wait", pose.Seconds);
    pose.ViewHeight = arguments.TakeOption("--view", pose.ViewHeight);
    pose.PictureHeight = arguments.TakeOption("--height", pose.PictureHeight);
    const std::string name = arguments.Take("TEMPLATE");
    const std::string file = arguments.Take("FILE");
    // Stands before the launch, so that a leftover word costs no wait.
    arguments.RequireEnd();
    Harness game(options);
    PhotographTemplate(game, name, file, pose);
}

const Registered<Command> Photograph({"picture", "TEMPLATE FILE.png [--wait SECONDS] [--view UNITS] [--height PIXELS]",
                                      "photographs one template on its own", Run});

} // namespace
} // namespace brackwold
