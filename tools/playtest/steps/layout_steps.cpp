#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/widget.h"
#include "engine/text/label.h"
#include "playtest/core/reading.h"
#include "playtest/core/script.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// Where a node stands, in units of the canvas (see Screen): 1080 across on the screen that the game is laid out for.
Rect Place(const Harness& game, const std::string& node) {
    Node* found = game.FindInSight(node);
    if (!found)
        throw PlaytestFailure(fmt::format("'{}' is not on the screen, or a panel in front covers it", node));
    return Widget::Of(*found).WorldRect();
}

/// A button that its row squeezes is a target a finger misses: the look asks for 96 units at least.
void ExpectHeight(Harness& game, CommandLine& words) {
    const std::string node = words.Take("NODE");
    const auto least = words.TakeNumber<float>("HEIGHT");
    const float height = Place(game, node).Height();
    if (height < least)
        throw PlaytestFailure(fmt::format("'{}' is {:.0f} high, less than {:.0f}", node, height, least));
}

/// Content that has outgrown its frame runs over the frame's edges; the inset keeps it off a drawn border.
void ExpectInside(Harness& game, CommandLine& words) {
    const std::string node = words.Take("NODE");
    const std::string frame = words.Take("FRAME");
    const auto inset = words.TakeNumberOr<float>("INSET", 0);
    const Rect inner = Place(game, node);
    const Rect outer = Place(game, frame);
    const float room = std::min(
        {inner.Min.X - outer.Min.X, outer.Max.X - inner.Max.X, inner.Min.Y - outer.Min.Y, outer.Max.Y - inner.Max.Y});
    if (room < inset)
        throw PlaytestFailure(
            fmt::format("'{}' comes within {:.0f} of the edges of '{}', closer than {:.0f}", node, room, frame, inset));
}

/// Tiles of one row that should stand on one line: a text under one of them must not push it up past the others.
void ExpectAligned(Harness& game, CommandLine& words) {
    const std::string node = words.Take("NODE");
    const std::string other = words.Take("OTHER");
    const std::string edge = words.Take("EDGE");
    const Rect first = Place(game, node);
    const Rect second = Place(game, other);
    float gap = 0;
    if (edge == "top")
        gap = first.Max.Y - second.Max.Y;
    else if (edge == "bottom")
        gap = first.Min.Y - second.Min.Y;
    else if (edge == "left")
        gap = first.Min.X - second.Min.X;
    else if (edge == "right")
        gap = first.Max.X - second.Max.X;
    else
        throw PlaytestFailure(fmt::format("'{}' is no edge: top, bottom, left or right", edge));
    if (std::abs(gap) > 1)
        throw PlaytestFailure(fmt::format("the {} edges of '{}' and '{}' lie {:.0f} apart", edge, node, other, gap));
}

/// Long enough for a panel to open or close.
constexpr float ReadPatienceSeconds = 2;

/// Waits as WaitUntil does, and says what was last wrong when the wait runs out.
void WaitToRead(Harness& game, const std::function<bool()>& condition, const std::string& failure) {
    try {
        game.WaitUntil(condition, "", ReadPatienceSeconds);
    } catch (const PlaytestFailure&) {
        throw PlaytestFailure(
            fmt::format("waited {} s for {}. The screen shows:\n{}", ReadPatienceSeconds, failure, game.Tree()));
    }
}

/// The texts that show this one where the player can read them, on no panel that another lies over.
std::vector<ReadText> Showing(const Harness& game, const std::vector<ReadText>& screen, std::string_view text) {
    std::vector<ReadText> found;
    const CoverTest cover(game.Resolve<CanvasSystem>());
    std::ranges::copy_if(screen, std::back_inserter(found), [&](const ReadText& read) {
        return read.Text.find(text) != std::string::npos && cover.IsUncovered(*read.Source);
    });
    return found;
}

/// `expect` finds a text in a name that runs into its neighbour's, as a player could not: this wants it read apart.
void ExpectApart(Harness& game, CommandLine& words) {
    const std::string text = words.TakeRest("TEXT");
    std::string failure;
    const auto isApart = [&] {
        const std::vector<ReadText> screen = ReadScreen(game.Resolve<CanvasSystem>());
        const std::vector<ReadText> found = Showing(game, screen, text);
        failure = fmt::format("the text '{}' to appear", text);
        return std::ranges::any_of(found, [&](const ReadText& one) {
            // A name that keeps clear of its neighbour only by shrinking below a readable size is not read at all.
            if (one.Source->IsOverflowing()) {
                failure = fmt::format("'{}' to read at a readable size, not shrunk to keep clear", one.Text);
                return false;
            }
            for (const ReadText& other : screen) {
                if (other.Source != one.Source && RunTogether(one, other)) {
                    failure = fmt::format("'{}' to read apart from '{}', which runs into it", one.Text, other.Text);
                    return false;
                }
            }
            return true;
        });
    };
    WaitToRead(game, isApart, failure);
}

/// A short label that breaks onto two lines in its bubble reads as two words; a long one may want two lines.
void ExpectLines(Harness& game, CommandLine& words) {
    const auto lines = words.TakeNumber<int>("LINES");
    const std::string text = words.TakeRest("TEXT");
    std::string failure;
    const auto isLaidOut = [&] {
        const std::vector<ReadText> found = Showing(game, ReadScreen(game.Resolve<CanvasSystem>()), text);
        failure = found.empty() ? fmt::format("the text '{}' to appear", text)
                                : fmt::format("'{}' to take {} lines, not {}", text, lines, found.front().Lines);
        return std::ranges::any_of(found, [&](const ReadText& read) { return read.Lines == lines; });
    };
    WaitToRead(game, isLaidOut, failure);
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"expect-height", "NODE HEIGHT", "fails unless a node is at least this many units of the canvas high",
          ExpectHeight}),
    Step({"expect-inside", "NODE FRAME [INSET]", "fails unless a node lies inside another, this far from its edges",
          ExpectInside}),
    Step({"expect-aligned", "NODE OTHER top|bottom|left|right", "fails unless two nodes share that edge, to a unit",
          ExpectAligned}),
    Step({"expect-apart", "TEXT",
          "fails unless a text shows this, readable, and no other of its panel shares its line closer than half a line",
          ExpectApart}),
    Step({"expect-lines", "LINES TEXT", "fails unless a text that shows this is laid out on so many lines",
          ExpectLines}),
};

} // namespace
} // namespace brackwold
