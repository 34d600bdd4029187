#include "engine/canvas/widget.h"
#include "engine/scene/node.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

/// Long enough for a panel to open or close.
constexpr float ExpectPatienceSeconds = 2;

template <bool IsThere>
void Until(Harness& game, CommandLine& words) {
    const std::string node = words.Take("NODE");
    // A node that has gone is gone from beneath the panels in front too.
    game.WaitUntil([&] { return ((IsThere ? game.FindInSight(node) : game.Find(node)) != nullptr) == IsThere; },
                   fmt::format("'{}' to {}", node, IsThere ? "appear" : "go"),
                   words.TakeNumberOr("SECONDS", Harness::PatienceSeconds));
}

template <bool IsShown>
void Expect(Harness& game, CommandLine& words) {
    const std::string text = words.TakeRest("TEXT");
    // A text that must not show must not show beneath a panel either, or the check passes on the wrong panel.
    game.WaitUntil([&] { return (IsShown ? game.ShowsInSight(text) : game.Shows(text)) == IsShown; },
                   fmt::format("the text '{}' to {}", text, IsShown ? "appear" : "go"), ExpectPatienceSeconds);
}

/// `expect` passes on a text that some other label happens to hold as well, as a set's name in its items' names: this
/// reads one node, and wants it to show this text and nothing else. A line break is written `\n`, as `tree` prints it.
void ExpectText(Harness& game, CommandLine& words) {
    const std::string node = words.Take("NODE");
    std::string text = words.TakeRest("TEXT");
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    std::string shown;
    const auto showsIt = [&] {
        const Node* found = game.FindInSight(node);
        const Widget* widget = found && found->IsActive() ? found->Get<Widget>() : nullptr;
        shown = widget ? widget->ShownText() : "";
        return widget && shown == text;
    };
    try {
        game.WaitUntil(showsIt, "", ExpectPatienceSeconds);
    } catch (const PlaytestFailure&) {
        throw PlaytestFailure(fmt::format("waited {} s for '{}' to show {:?}, not {:?}. The screen shows:\n{}",
                                          ExpectPatienceSeconds, node, text, shown, game.Tree()));
    }
}

/// For a script about a control that the player cannot use yet: tapping it would do nothing, so `tap` refuses to.
void ExpectDisabled(Harness& game, CommandLine& words) {
    const std::string node = words.TakeRest("NODE");
    game.WaitUntil([&] { return game.IsDisabled(node); }, fmt::format("'{}' to be within reach and disabled", node),
                   ExpectPatienceSeconds);
}

void PrintTree(Harness& game, CommandLine&) {
    fmt::print("{}", game.Tree());
}

void Shot(Harness& game, CommandLine& words) {
    const std::string file = words.Take("FILE");
    game.SavePicture(file, words.TakeNumberOr("HEIGHT", Harness::PictureHeight));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"until", "NODE [SECONDS]", "waits for a node to appear", Until<true>}),
    Step({"until-gone", "NODE [SECONDS]", "waits for a node to go", Until<false>}),
    Step({"expect", "TEXT", "fails unless a text on the screen contains this", Expect<true>}),
    Step({"expect-no", "TEXT", "fails if one does", Expect<false>}),
    Step({"expect-text", "NODE TEXT",
          "fails unless the node is on the screen and shows exactly this (a line break is \\n)", ExpectText}),
    Step({"expect-disabled", "NODE", "fails unless a tap can reach the node and would do nothing there",
          ExpectDisabled}),
    Step({"tree", "", "prints what is on the screen", PrintTree}),
    Step({"shot", "FILE.png [HEIGHT]", "takes a picture", Shot}),
};

} // namespace
} // namespace brackwold
