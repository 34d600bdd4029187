#include "engine/canvas/widget.h"
#include "playtest/core/script.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// Where a node stands, in units of the canvas (see Screen): 1080 across on the screen that the game is laid out for.
Rect Place(const Harness& game, const std::string& node) {
    Node* found = game.Find(node);
    if (!found)
        throw PlaytestFailure(fmt::format("'{}' is not on the screen", node));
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

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"expect-height", "NODE HEIGHT", "fails unless a node is at least this many units of the canvas high",
          ExpectHeight}),
    Step({"expect-inside", "NODE FRAME [INSET]", "fails unless a node lies inside another, this far from its edges",
          ExpectInside}),
    Step({"expect-aligned", "NODE OTHER top|bottom|left|right", "fails unless two nodes share that edge, to a unit",
          ExpectAligned}),
};

} // namespace
} // namespace brackwold
