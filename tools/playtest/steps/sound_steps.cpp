#include "playtest/core/script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace brackwold {
namespace {

/// One tap is heard as one sound: a click, or the sound of what it did. A name ends in its variant, as "_1". The
/// frame after a tap passes first, as a click waits for it to make way for what the tap did.
void ExpectHeard(Harness& game, CommandLine& words) {
    std::vector<std::string> wanted;
    while (!words.IsEmpty())
        wanted.push_back(words.Take("CLIP"));
    game.Step();
    const std::vector<std::string>& heard = game.SoundsSinceTap();
    if (heard != wanted)
        throw PlaytestFailure(fmt::format("since the last tap the game played [{}], not [{}]", fmt::join(heard, " "),
                                          fmt::join(wanted, " ")));
}

void PrintSounds(Harness& game, CommandLine&) {
    fmt::print("heard: {}\n", fmt::join(game.SoundsSinceTap(), " "));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"heard", "[CLIP]...", "the effects that started since the last tap, in order, are these and no others",
          ExpectHeard}),
    Step({"sounds", "", "prints the effects that started since the last tap", PrintSounds}),
};

} // namespace
} // namespace brackwold
