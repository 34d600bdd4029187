#pragma once

#include "base/math/rect.h"

#include <string>
#include <vector>

namespace brackwold {

class CanvasSystem;
class Label;
class Node;

/// A text as a player reads it off the screen: where its letters stand, in units of the canvas, and on how many lines.
struct ReadText {
    const Label* Source = nullptr;
    /// The canvas that it is drawn on: a panel's texts are read against each other, not against the screen beneath.
    const Node* Canvas = nullptr;
    Rect Letters;
    int Lines = 1;
    std::string Text;
};

/// Every text that is shown and not empty, in painting order.
std::vector<ReadText> ReadScreen(const CanvasSystem& canvases);

/// Whether two texts of one canvas read as one: they share a line, with less than half its height between them or
/// over each other. A space between two words is about a fifth of a line, so two names closer than that read as one
/// name, as "The Deep Vault" and "Freedom Road" did side by side.
bool RunTogether(const ReadText& one, const ReadText& other);

} // namespace brackwold
